#include "game/ui/popups/online_shop/ShopItemName.h"

#include <cctype>

namespace game {

std::string ShopItemDisplayName(std::string_view itemId) {
    std::string name;
    for (std::size_t i = 0; i < itemId.size(); ++i) {
        const auto c = static_cast<unsigned char>(itemId[i]);
        if (c == '_' || c == '-') {
            if (!name.empty() && name.back() != ' ') name += ' ';
            continue;
        }
        // A capital starts a word, unless it continues a run of capitals ("TVStand": "TV stand").
        const bool upper = std::isupper(c) != 0;
        const bool prevUpper = i > 0 && std::isupper(static_cast<unsigned char>(itemId[i - 1]));
        const bool nextLower =
            i + 1 < itemId.size() && std::islower(static_cast<unsigned char>(itemId[i + 1]));
        const bool startsWord = upper && i > 0 && (!prevUpper || nextLower);
        if (startsWord && !name.empty() && name.back() != ' ') name += ' ';
        const bool firstOfName = name.empty();
        // A capital not followed by a small letter belongs to an acronym and stays a capital.
        const bool inAcronym = upper && !nextLower;
        if (firstOfName)
            name += static_cast<char>(std::toupper(c));
        else if (upper && !inAcronym)
            name += static_cast<char>(std::tolower(c));
        else
            name += static_cast<char>(c);
    }
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

}  // namespace game
