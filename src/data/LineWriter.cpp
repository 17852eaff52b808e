/*
 * Appends columns to one line, where Text and Object first alter what could be taken for a
 * separator.
 */
#include "data/LineWriter.h"

#include "util/Text.h"

namespace nestvale {

LineWriter& LineWriter::Number(std::int64_t number) {
    return Add(std::to_string(number));
}

LineWriter& LineWriter::Text(std::string_view text) {
    std::string column;
    for (std::size_t at = 0; at < text.size(); ++at) {
        column += text[at] == '\r' || text[at] == '\n' ? ' ' : text[at];
        // A space splits runs of "@" and shields the next separator: "a@@b" becomes "a@ @b", and
        // "a@" becomes "a@ ".
        if (text[at] == '@' && (at + 1 == text.size() || text[at + 1] == '@')) column += ' ';
    }
    return Add(column);
}

LineWriter& LineWriter::Object(const std::shared_ptr<const Json>& json) {
    // A JSON parser turns this escape back into "@", so nothing is lost.
    return Add(json ? Util::ReplaceAll(Util::ToJsonText(*json), "@", "\\u0040") : "{}");
}

LineWriter& LineWriter::Add(std::string_view column) {
    // A flag rather than a test for an empty line, since the first column may itself be empty.
    if (!isFirst) line += separator;
    isFirst = false;
    line += column;
    return *this;
}

}  // namespace nestvale
