/*
 * Scans a JSON text once without parsing it, counts the brackets open outside strings, and stops
 * at the first that goes beyond the limit.
 */
#include "engine/JsonText.h"

namespace nestvale::JsonText {

constexpr int DEEPEST = 64;

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool isQuoted = false;
    bool isEscaped = false;
    for (const char character : text) {
        // In "\"[" the escaped quote does not end the string, so the bracket is not counted.
        if (isEscaped) {
            isEscaped = false;
        } else if (character == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            isEscaped = character == '\\';
        } else if (character == '[' || character == '{') {
            if (++depth > DEEPEST) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace nestvale::JsonText
