/*
 * Reads a catalogue folder into a Catalogue and a list of problems, recording every problem it
 * meets rather than stopping at the first. ReadCatalogue walks the subfolders in name order and
 * takes each acceptable folder name as a game prefix. It hands that prefix to ReadGame, which
 * lists the fetchable files, parses jogo.ini and checks each value by its kind. A game is kept
 * only when reading it added no problem, but the walk goes on, so one run reports them all. Texts
 * are converted to Windows-1252; picture names and colours are stored as written.
 */
#include "catalogue_reader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "names.h"
#include "windows1252.h"

namespace orvantis::server {
namespace fs = std::filesystem;

namespace {

enum class FieldKind { Text, Picture, Colour };

struct FieldSpec {
    std::string_view key;
    FieldKind kind;
};

// All twelve keys are required: ParseMetadata refuses any other key and ApplyMetadata reports each
// one that is absent. FieldTarget maps these names to GameEntry members, and a name it does not
// match falls to its last case.
constexpr FieldSpec kFields[] = {
    {"title", FieldKind::Text},          {"description", FieldKind::Text},
    {"thumbnail", FieldKind::Picture},   {"cover", FieldKind::Picture},
    {"screenshot1", FieldKind::Picture}, {"screenshot2", FieldKind::Picture},
    {"screenshot3", FieldKind::Picture}, {"screenshot4", FieldKind::Picture},
    {"title_colour", FieldKind::Colour}, {"description_colour", FieldKind::Colour},
    {"panel_colour", FieldKind::Colour}, {"prompt_colour", FieldKind::Colour},
};

// line is where the value was given, quoted in problems about it.
struct MetadataValue {
    int line = 0;
    std::string value;
};
using Metadata = std::map<std::string, MetadataValue, std::less<>>;

// Writes straight into the caller's vector, which must outlive it; Count lets ReadGame see whether
// a game added problems.
class ProblemList {
public:
    explicit ProblemList(std::vector<CatalogueProblem>& out) : out_(out) {}
    void Add(const fs::path& file, int line, std::string message) {
        out_.push_back({file, line, std::move(message)});
    }
    size_t Count() const { return out_.size(); }

private:
    std::vector<CatalogueProblem>& out_;
};

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsHidden(const fs::path& p) {
    return p.filename().string().starts_with('.');
}

// Sorted by file name so that games, file lists and problems come out in a repeatable order;
// directory_iterator throws filesystem_error when the folder cannot be opened.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return entries;
}

// "key = value" lines; "#" or ";" starts a comment line. A UTF-8 byte-order
// mark at the start is accepted since many editors write one.
Metadata ParseMetadata(const fs::path& file, ProblemList& problems) {
    Metadata values;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.Add(file, 0, "cannot be read");
        return values;
    }
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string_view line = raw;
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            problems.Add(file, number, "expected \"key = value\"");
            continue;
        }
        // Split at the first =, so "title = a = b" gives the key title and the value "a = b"; a
        // line starting with = gives an empty key, reported as unknown.
        const std::string key(Trim(line.substr(0, eq)));
        const auto known = std::find_if(std::begin(kFields), std::end(kFields),
                                        [&](const FieldSpec& f) { return f.key == key; });
        if (known == std::end(kFields)) {
            problems.Add(file, number, "unknown key \"" + key + "\"");
        } else if (values.contains(key)) {
            problems.Add(file, number, "\"" + key + "\" given a second time");
        } else {
            values[key] = {number, std::string(Trim(line.substr(eq + 1)))};
        }
    }
    return values;
}

// Files the player may fetch: regular files with plain names. Hidden files and
// the metadata are left out; anything the player could not fetch is a problem.
std::vector<std::string> ListGameFiles(const fs::path& folder, const std::string& prefix,
                                       ProblemList& problems) {
    std::vector<std::string> files;
    for (const auto& entry : SortedEntries(folder)) {
        const std::string name = entry.path().filename().string();
        if (IsHidden(entry.path()) || name == kMetadataFileName) continue;
        // Tested before is_directory and is_regular_file, which follow links: otherwise a link to
        // a file would pass as a regular file.
        if (entry.is_symlink()) {
            problems.Add(entry.path(), 0, "symbolic link; a game folder holds regular files only");
        } else if (entry.is_directory()) {
            problems.Add(entry.path(), 0,
                         "subfolder; the player fetches files of the game folder only");
        } else if (!entry.is_regular_file()) {
            problems.Add(entry.path(), 0, "not a regular file");
        } else if (!IsPlainFileName(name)) {
            problems.Add(
                entry.path(), 0,
                "file name would need percent-encoding; use letters, digits and - . _ ~ only");
        } else if (EqualsIgnoringCase(name, prefix + ".exe")) {
            problems.Add(entry.path(), 0,
                         "named like the engine copy that the player writes there");
        } else {
            // Names are pushed in SortedEntries order, which HasFile's binary search relies on.
            files.push_back(name);
        }
    }
    return files;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters. Tab, CR and LF are refused too, which keeps each text on
        // one answer line.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

std::optional<std::string> CheckText(const MetadataValue& v, std::string_view key,
                                     const fs::path& file, ProblemList& problems) {
    if (HasControlCharacter(v.value)) {
        problems.Add(file, v.line, std::string(key) + ": control character in the text");
        return std::nullopt;
    }
    auto converted = Utf8ToWindows1252(v.value);
    // A failed conversion is reported and the empty optional returned as it is; only the title
    // must be non-empty, so an empty description passes.
    if (!converted) {
        problems.Add(
            file, v.line,
            std::string(key) + ": not UTF-8, or holds a character that Windows-1252 cannot show");
    } else if (key == "title" && converted->empty()) {
        problems.Add(file, v.line, "title: empty");
        return std::nullopt;
    }
    return converted;
}

bool CheckPicture(const MetadataValue& v, std::string_view key, const GameEntry& game,
                  const fs::path& file, ProblemList& problems) {
    const std::string what = std::string(key) + ": \"" + v.value + "\" ";
    if (!IsPictureName(v.value)) {
        problems.Add(file, v.line, what + "must end in .png, .jpg, .gif or .bmp");
    } else if (!game.HasFile(v.value)) {
        problems.Add(file, v.line, what + "is not a file of the game folder");
    } else {
        return true;
    }
    return false;
}

bool CheckColour(const MetadataValue& v, std::string_view key, const fs::path& file,
                 ProblemList& problems) {
    if (IsColour(v.value)) return true;
    problems.Add(file, v.line, std::string(key) + ": \"" + v.value + "\" is not a colour RRGGBB");
    return false;
}

std::string* FieldTarget(GameEntry& game, std::string_view key) {
    if (key == "title") return &game.title;
    if (key == "description") return &game.description;
    if (key == "thumbnail") return &game.thumbnail;
    if (key == "cover") return &game.cover;
    // Only the four screenshot keys of kFields reach here, so the index is 0 to 3: screenshot3
    // gives 2.
    if (key.starts_with("screenshot")) return &game.screenshots[key.back() - '1'];
    if (key == "title_colour") return &game.colours[0];
    if (key == "description_colour") return &game.colours[1];
    if (key == "panel_colour") return &game.colours[2];
    return &game.colours[3];  // prompt_colour
}

void ApplyMetadata(const Metadata& values, const fs::path& file, GameEntry& game,
                   ProblemList& problems) {
    for (const auto& field : kFields) {
        // The map's std::less<> lets find take the string_view key without building a string.
        const auto it = values.find(field.key);
        if (it == values.end()) {
            problems.Add(file, 0, "no \"" + std::string(field.key) + "\"");
            continue;
        }
        const MetadataValue& v = it->second;
        std::string* target = FieldTarget(game, field.key);
        // A value that fails its check leaves the member empty; the problem it added makes
        // ReadGame drop the game anyway.
        switch (field.kind) {
            case FieldKind::Text:
                if (auto text = CheckText(v, field.key, file, problems)) *target = std::move(*text);
                break;
            case FieldKind::Picture:
                if (CheckPicture(v, field.key, game, file, problems)) *target = v.value;
                break;
            case FieldKind::Colour:
                if (CheckColour(v, field.key, file, problems)) *target = v.value;
                break;
        }
    }
}

std::optional<GameEntry> ReadGame(const fs::path& folder, const std::string& prefix,
                                  ProblemList& problems) {
    const size_t before = problems.Count();
    GameEntry game;
    game.prefix = prefix;
    game.folder = folder;
    // Files are listed before the metadata is applied, since CheckPicture looks picture names up
    // in game.files.
    game.files = ListGameFiles(folder, prefix, problems);
    const fs::path metadata = folder / kMetadataFileName;
    // symlink_status is used, so a symbolic link named jogo.ini counts as missing.
    if (!fs::is_regular_file(fs::symlink_status(metadata))) {
        problems.Add(metadata, 0, "missing: every game folder needs its metadata file");
    } else {
        ApplyMetadata(ParseMetadata(metadata, problems), metadata, game, problems);
    }
    // Comparing counts catches problems from the file listing as well as from the metadata.
    if (problems.Count() != before) return std::nullopt;
    return game;
}

}  // namespace

std::string CatalogueProblem::ToString() const {
    std::string text = file.string();
    if (line > 0) text += ":" + std::to_string(line);
    return text + ": " + message;
}

CatalogueReadResult ReadCatalogue(const fs::path& folder) {
    CatalogueReadResult result;
    result.catalogue.folder = folder;
    ProblemList problems(result.problems);
    std::error_code ec;
    // The error_code overload turns a missing or unreadable folder into this problem instead of an
    // exception.
    if (!fs::is_directory(folder, ec)) {
        problems.Add(folder, 0, "no such catalogue folder");
        return result;
    }
    std::vector<std::string> prefixes;
    for (const auto& entry : SortedEntries(folder)) {
        const std::string name = entry.path().filename().string();
        if (IsHidden(entry.path())) continue;
        if (entry.is_symlink()) {
            problems.Add(entry.path(), 0, "symbolic link; game folders must be real folders");
            continue;
        }
        if (!entry.is_directory()) continue;  // a README or the like beside the games
        if (!IsPrefix(name)) {
            problems.Add(
                entry.path(), 0,
                "folder name is no prefix: a letter or _ first, then letters, digits or _");
            continue;
        }
        // Compared with every prefix seen so far, including games that failed; in name order "Abc"
        // comes before "abc", so "Abc" is taken and "abc" reported.
        const auto twin = std::find_if(prefixes.begin(), prefixes.end(), [&](const std::string& p) {
            return EqualsIgnoringCase(p, name);
        });
        if (twin != prefixes.end()) {
            problems.Add(entry.path(), 0,
                         "prefix differs from \"" + *twin + "\" only in letter case");
            continue;
        }
        // Pushed before ReadGame, so a failed game still counts for the case check and for the
        // game limit.
        prefixes.push_back(name);
        if (auto game = ReadGame(entry.path(), name, problems)) {
            result.catalogue.games.push_back(std::move(*game));
        }
    }
    // Counts every accepted folder, not only the games kept; with 82 the problem reads "82 games;
    // the player shows at most 81", and the games are still returned.
    if (prefixes.size() > kMaxGames) {
        problems.Add(folder, 0,
                     std::to_string(prefixes.size()) + " games; the player shows at most " +
                         std::to_string(kMaxGames));
    }
    return result;
}

}  // namespace orvantis::server
