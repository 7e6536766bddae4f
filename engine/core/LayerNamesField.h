// A layer-mask field that content may also give as layer names: "cullingLayers": ["Default",
// "UI"] beside "cullingMask": 33. Only reading takes the names; copies keep the bits alone.
#pragma once

#include <string>

namespace engine {

class Fields;

// Reads `name` as a list of layer names into `mask`; an unknown name is a load error of `name`.
void LayerNamesField(Fields& f, const std::string& name, int& mask);

}  // namespace engine
