/*
 * Parses CSV text by swapping special characters for single-character markers, so that plain
 * searches for line breaks and commas can then split it. Read first hides any marker characters
 * already in the text behind words, then marks quotes and whatever they enclose, then cuts rows
 * and cells; UnmarkCell undoes the marking cell by cell. The filename constructor finds and loads
 * the text before calling Read, and the dictionary and key methods work on the finished table.
 */
#include "data/csv_reader.h"

#include <algorithm>

#include "data/data_folder.h"

namespace {

// Searches only the source text and moves past each hit, so inserted text is never matched again.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (s.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(s, pos, hit - pos);
        out += to;
    }
    out.append(s, pos, std::string::npos);
    s.swap(out);
}

void RemoveAll(std::string& s, char c) {
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

// The marker characters and the words that stand for them while the text is marked; the order
// matters both ways.
struct Protect {
    const char* ch;
    const char* word;
};
constexpr Protect kProtect[] = {{"!", "[exclamation]"}, {"?", "[question]"}, {"@", "[at]"},
                                {"#", "[number]"},      {"$", "[dollar]"},   {"%", "[percent]"},
                                {"^", "[power]"}};

// Markers are decoded before the words. The other way round, a real "$" restored from its word
// would then turn into a comma. Traced: the quoted cell "a,b" arrives as !a$b? and leaves as a,b.
std::string UnmarkCell(std::string cell) {
    RemoveAll(cell, '!');
    RemoveAll(cell, '?');
    ReplaceAll(cell, "@@", "\"");
    ReplaceAll(cell, "##", "\"");
    ReplaceAll(cell, "$", ",");
    ReplaceAll(cell, "%", "\r");
    ReplaceAll(cell, "^", "\n");
    for (const auto& p : kProtect)
        ReplaceAll(cell, p.word, p.ch);
    return cell;
}

}  // namespace

CSVReader::CSVReader(const TextResource& resource) {
    Read(resource.text);
}

CSVReader::CSVReader(const std::string& filename) {
    // Only a leading "Assets" piece is dropped, so a folder or file whose name merely contains
    // the word keeps its name.
    std::string relative = filename;
    size_t cut = filename.find('\\');
    // With no backslash the whole name is compared, so "Assets" alone becomes an empty path.
    if (filename.substr(0, cut) == "Assets")
        relative = cut == std::string::npos ? std::string() : filename.substr(cut + 1);
    std::string path, text;
    if (!DataFolder::Resolve(relative, path, loadError)) {
        // Keeps the name asked for, so that messages can still say which file was meant.
        sourcePath = filename;
        return;
    }
    sourcePath = path;
    if (!DataFolder::ReadText(path, text, loadError)) return;
    Read(text);
}

void CSVReader::Read(const std::string& content) {
    // Has to come before the marking: a real "!" left in place would later be deleted as an
    // opening quote.
    std::string text = content;
    for (const auto& p : kProtect)
        ReplaceAll(text, p.ch, p.word);

    bool inQuote = false, alternate = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c == '"') {
            if (!inQuote) {
                c = '!';
                inQuote = true;
            } else if (i + 1 == text.size() || text[i + 1] != '"') {
                c = '?';
                inQuote = alternate = false;
            } else {
                char m = alternate ? '#' : '@';
                // Both quotes of a doubled pair are overwritten at once, so the next pass does not
                // take the second for a closing quote. Pairs alternate between @@ and ##.
                c = text[i + 1] = m;
                alternate = !alternate;
            }
        } else if (inQuote) {
            // Line breaks and commas inside quotes are data; once marked, the splitting below
            // cannot see them.
            if (c == '\n')
                c = '^';
            else if (c == '\r')
                c = '%';
            else if (c == ',')
                c = '$';
        }
    }

    // A file whose lines end in CR alone (old Mac editors) has no LF outside quotes at all; in
    // any other file a lone CR is a stray and is dropped.
    if (text.find('\n') == std::string::npos) std::replace(text.begin(), text.end(), '\r', '\n');

    std::vector<Row> table;
    rowLineNumbers.clear();
    size_t start = 0;
    int32_t lineNumber = 1;
    // The bound is inclusive so that the last line is read without a line break; after a final
    // break it only yields an empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        int32_t rowLine = lineNumber;
        lineNumber += 1 + static_cast<int32_t>(std::count(line.begin(), line.end(), '^'));
        if (line.empty()) continue;
        // Pushed once per kept row, so its indexes match those of the table.
        rowLineNumbers.push_back(rowLine);
        RemoveAll(line, '\r');
        Row row;
        size_t cs = 0;
        for (;;) {
            size_t ce = line.find(',', cs);
            row.push_back(UnmarkCell(line.substr(cs, ce == std::string::npos ? ce : ce - cs)));
            if (ce == std::string::npos) break;
            cs = ce + 1;
        }
        table.push_back(std::move(row));
    }
    csvTable = std::move(table);
}

// Counts kept rows from 1, not file lines: 2 takes the second row as header and starts the data at
// the third. An index below 1 or past the end gives an empty list.
std::vector<CSVReader::Dictionary> CSVReader::GetSSDictionArray(int32_t fromLineIndex) const {
    std::vector<Dictionary> out;
    if (!csvTable || fromLineIndex < 1) return out;
    const auto& rows = *csvTable;
    if (static_cast<size_t>(fromLineIndex) > rows.size()) return out;
    const Row& header = rows[fromLineIndex - 1];
    for (size_t r = fromLineIndex; r < rows.size(); ++r) {
        Dictionary d;
        for (size_t j = 0; j < header.size(); ++j) {
            // A short row simply lacks the later columns; the tables report it.
            if (header[j].empty() || j >= rows[r].size()) continue;
            // emplace keeps the first value when a header name occurs twice.
            d.emplace(header[j], rows[r][j]);
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Here the index counts from 0, unlike GetSSDictionArray. Empty cells are returned too unless
// excluded.
std::vector<std::string> CSVReader::GetKeyNames(
    int32_t keyLineIndex, const std::vector<std::string>* excludeNames) const {
    std::vector<std::string> out;
    if (!csvTable || keyLineIndex < 0 || static_cast<size_t>(keyLineIndex) >= csvTable->size())
        return out;
    for (const auto& cell : (*csvTable)[keyLineIndex]) {
        if (excludeNames &&
            std::find(excludeNames->begin(), excludeNames->end(), cell) != excludeNames->end())
            continue;
        out.push_back(cell);
    }
    return out;
}

// Puts a comma after each cell, the last included, and adds no quotes: cells a and b give "a,b,"
// and a line break.
std::string CSVReader::ToString() const {
    std::string out;
    if (!csvTable) return out;
    for (const auto& row : *csvTable) {
        for (const auto& cell : row)
            out += cell + ",";
        out += "\r\n";
    }
    return out;
}
