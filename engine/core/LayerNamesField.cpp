/*
 * Offers a mask as a list of layer names while fields are being read, turning names into bits
 * through LayerMask. Unknown names are reported and skipped, and the known ones still count.
 */
#include "engine/core/LayerNamesField.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/LayerMask.h"

namespace engine {

void LayerNamesField(Fields& f, const std::string& name, int& mask) {
    if (!f.reading()) return;
    f.Property(
        name,
        [&mask] {
            std::vector<std::string> names;
            for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
                if ((mask >> layer) & 1) {
                    std::string n = LayerMask::LayerToName(layer);
                    if (!n.empty()) names.push_back(std::move(n));
                }
            return names;
        },
        [&f, &mask, name](const std::vector<std::string>& names) {
            int bits = 0;
            for (const std::string& n : names) {
                const int layer = LayerMask::NameToLayer(n);
                if (layer < 0) {
                    f.Error(f.path().empty() ? name : f.path() + "." + name,
                            "unknown layer '" + n + "'");
                    continue;
                }
                bits |= 1 << layer;
            }
            // The list replaces the old mask: names on layers 0 and 5 give 1 | 32 = 33, and an
            // empty list gives 0.
            mask = bits;
        });
}

}  // namespace engine
