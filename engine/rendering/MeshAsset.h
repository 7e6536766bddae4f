// A generated shape authored once and named, for shapes too long to repeat on every filter
// (lathed and extruded profiles):
//   {"id": "vase", "type": "Mesh", "shape": {"kind": "Lathe", "profile": [[0, 0], [0.1, 0.02]]}}
// and drawn with {"type": "MeshFilter", "mesh": {"asset": "rendering/Shapes.json#vase"}}.
#pragma once

#include "engine/core/Asset.h"
#include "engine/rendering/MeshShapes.h"

namespace engine {

class MeshAsset : public Asset {
public:
    MeshShape shape;

    void Reflect(Fields& f) override;
};

}  // namespace engine
