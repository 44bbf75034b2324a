/*
 * Formats rows of cells as CSV text and writes it under the data folder. Every public writer
 * builds its text with LineOf and hands it to WriteText, which resolves the name, makes the parent
 * folders and then truncates or appends. Append adds no byte-order mark, so a file that needs one
 * has to start with WriteHeader or WriteAllText.
 */
#include "data/csv_writer.h"

#include <filesystem>
#include <fstream>

#include "data/data_folder.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

bool WriteText(const std::string& path, const std::string& text, bool append) {
    std::string full, error;
    if (!DataFolder::Resolve(path, full, error)) {
        engine::Log::Warning("CSVWriter: " + error + "; nothing written");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ec);
    std::ofstream out(full, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out << text;
    // Flushing first makes a failed write show in the stream state tested below.
    out.flush();
    if (!out) {
        engine::Log::Warning("CSVWriter: cannot write " + full);
        return false;
    }
    return true;
}

}  // namespace

std::string CSVWriter::LineOf(const std::vector<std::string>& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i) out += ',';
        out += '"';
        for (char c : line[i]) {
            // A quote goes out twice: the cell a"b becomes "a""b".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out + "\r\n";
}

bool CSVWriter::WriteAllText(const std::vector<std::vector<std::string>>& list,
                             const std::string& path) {
    std::string text = kBom;
    for (const auto& row : list)
        text += LineOf(row);
    return WriteText(path, text, false);
}

bool CSVWriter::WriteHeader(const std::vector<std::string>& line, const std::string& path) {
    return WriteText(path, kBom + LineOf(line), false);
}

bool CSVWriter::Append(const std::vector<std::string>& list, const std::string& path) {
    return WriteText(path, LineOf(list), true);
}
