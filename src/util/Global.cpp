#include "util/Global.h"

#include "util/Util.h"

namespace nestvale {

float Global::SCREEN_DIAGONAL() {
    static const float DIAGONAL = Util::GetScreenDiagonal();
    return DIAGONAL;
}

}  // namespace nestvale
