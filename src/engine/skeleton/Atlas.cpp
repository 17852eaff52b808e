/*
 * Turns the atlas text into a table from region names to page fractions, throwing at the first
 * entry that is incomplete or leaves the page, so that later lookups can fail only for an unknown
 * name.
 */
#include "engine/skeleton/Atlas.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace nestvale::skeleton {

Atlas::Atlas(std::string_view text) {
    std::istringstream words{std::string(text)};
    // Keeps the decimal point a dot, whatever global locale the program has set.
    words.imbue(std::locale::classic());

    std::string name;
    Vec2 page;
    if (!(words >> name >> page.x >> page.y) || page.x < 1 || page.y < 1) {
        throw std::runtime_error("The atlas does not begin with its page and the page's size");
    }

    while (words >> name) {
        Vec2 corner;
        Vec2 size;
        if (!(words >> corner.x >> corner.y >> size.x >> size.y)) {
            throw std::runtime_error("The atlas region " + name + " needs four numbers");
        }
        const Vec2 end = corner + size;
        if (corner.x < 0 || corner.y < 0 || size.x < 1 || size.y < 1 || end.x > page.x || end.y > page.y) {
            throw std::runtime_error("The atlas region " + name + " does not lie on the page");
        }
        // A repeated name keeps its last entry. On a 200 by 100 page, corner 50 20 with size 100
        // 40 becomes (0.25, 0.2) to (0.75, 0.6).
        regions.insert_or_assign(name, Region{corner / page, end / page});
    }
}

const Atlas::Region& Atlas::GetRegion(const std::string& name) const {
    const auto found = regions.find(name);
    if (found == regions.end()) throw std::runtime_error("The atlas has no region " + name);
    return found->second;
}

}  // namespace nestvale::skeleton
