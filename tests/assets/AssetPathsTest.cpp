// Every picture, particle list, sound, font and text resource that the game names exists under
// Images/ and decodes. The names come from tests/assets/asset_paths.txt, from the string literals
// of jni/Classes, and from the catalogue itself: both pictures of every item DataProvider makes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BaseItem.h"
#include "DataProvider.h"
#include "FontCache.h"
#include "petal/Array.h"
#include "petal/AutoreleasePool.h"
#include "petal/Image.h"
#include "petal/ParticleDefinition.h"
#include "petal/PropertyList.h"
#include "petal/RefPtr.h"

namespace {

// Both folders come from macros the build must define. The sources are read when the test runs, so
// the tree has to be there at that path and not just at compile time.
const std::string kSourceDir = VELORA_SOURCE_DIR;
const std::string kImagesDir = VELORA_IMAGES_DIR;
const char* const kAssetExtensions[] = {".png", ".plist", ".wav", ".ttf", ".txt"};

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// False means the file could not be opened, and `bytes` then keeps its old value.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

// The contents of the string literals of C++ source, comments and character literals skipped.
std::vector<std::string> stringLiterals(const std::string& source) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '/' && next == '/') {
            // With no newline left, find gives npos, which is past the end and stops the loop.
            i = source.find('\n', i);
        } else if (c == '/' && next == '*') {
            i = source.find("*/", i + 2);
            // Adding 2 to npos would wrap to 1 and start the scan over, so an unclosed comment
            // keeps npos and ends the loop.
            i = i == std::string::npos ? i : i + 2;
        } else if (c == '"' || c == '\'') {
            std::string text;
            // A newline ends the literal as well as the matching quote, so a stray apostrophe
            // spoils no more than its own line.
            for (++i; i < source.size() && source[i] != c && source[i] != '\n'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) {
                    // The backslash is kept and the character after it is taken unseen, so \" does
                    // not close the literal; the result is the source spelling, not the value.
                    text += source[i++];
                }
                text += source[i];
            }
            // Character literals are read too, though not kept: otherwise the quote in '"' would
            // open a string and swap inside and outside for the rest of the line.
            if (c == '"') {
                out.push_back(text);
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Catalogue folder of each item-name prefix ("eyeshade_3" lives in ".../Eyeshades/").
const std::map<std::string, std::string>& catalogueFolders() {
    // Prefixes and folders are matched letter for letter. A prefix not listed here drops its items
    // from the expanded formats without an error.
    static const std::map<std::string, std::string> folders = {
        {"hair", "Hair"},          {"crown", "Crown"},   {"neclace", "Neclace"},
        {"eyeshade", "Eyeshades"}, {"blush", "Blushon"}, {"lipstick", "Lipstick"}};
    return folders;
}

// Item names ("hair_3") found among literals, grouped by catalogue folder.
std::map<std::string, std::set<std::string>> catalogueNames(
    const std::vector<std::string>& literals) {
    static const std::regex itemName("([a-z]+)_[0-9]+");
    std::map<std::string, std::set<std::string>> names;
    for (const std::string& text : literals) {
        std::smatch match;
        // The whole literal must fit: "hair_11" gives the prefix "hair" and goes under "Hair",
        // "shoe_3" fits but has no folder, and "hair_%d" does not fit.
        if (std::regex_match(text, match, itemName)) {
            auto folder = catalogueFolders().find(match[1].str());
            if (folder != catalogueFolders().end()) {
                names[folder->second].insert(text);
            }
        }
    }
    return names;
}

bool isAssetPath(const std::string& text) {
    // Blanks rule out messages that merely end like a path, such as "effect Sounds/logged.wav".
    if (text.find_first_of(" \t") != std::string::npos) {
        return false;
    }
    for (const char* extension : kAssetExtensions) {
        if (endsWith(text, extension)) {
            return true;
        }
    }
    return false;
}

// The asset paths among the literals of the code: "Images/" prefixes dropped, catalogue formats
// expanded with the catalogue's names, other format strings ("%s.png") left out.
std::set<std::string> assetPathsInCode(const std::vector<std::string>& literals,
                                       const std::map<std::string, std::set<std::string>>& names) {
    static const std::regex catalogueFormat("(.*/)([A-Za-z]+)/%s\\.png");
    std::set<std::string> out;
    for (std::string text : literals) {
        if (!isAssetPath(text)) {
            continue;
        }
        // rfind from position 0 matches only at the start; 7 is the length of "Images/". Paths are
        // kept relative to that folder because the checks put kImagesDir in front of them.
        if (text.rfind("Images/", 0) == 0) {
            text = text.substr(7);
        }
        std::smatch match;
        // For "4_DressupMode/Dressup/Hair/%s.png" the groups are "4_DressupMode/Dressup/" and
        // "Hair", and each name under "Hair" gives one path. A format whose last folder has no
        // names adds nothing.
        if (std::regex_match(text, match, catalogueFormat)) {
            auto folder = names.find(match[2].str());
            if (folder != names.end()) {
                for (const std::string& name : folder->second) {
                    out.insert(match[1].str() + match[2].str() + "/" + name + ".png");
                }
            }
        } else if (text.find('%') == std::string::npos) {
            out.insert(text);
        }
    }
    return out;
}

std::vector<std::string> literalsOfGameSources() {
    std::vector<std::string> literals;
    std::vector<std::string> files;
    // Not recursive: a source in a subfolder of jni/Classes is not searched. The order of files is
    // unspecified, which the sets built later even out.
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/jni/Classes")) {
        const std::string path = entry.path().string();
        if (endsWith(path, ".cpp") || endsWith(path, ".h")) {
            files.push_back(path);
        }
    }
    for (const std::string& path : files) {
        std::string source;
        if (readFile(path, source)) {
            std::vector<std::string> found = stringLiterals(source);
            literals.insert(literals.end(), found.begin(), found.end());
        }
    }
    return literals;
}

// The grid and in-game pictures of every item of the six catalogue lists.
std::set<std::string> catalogueAssetPaths() {
    std::set<std::string> out;
    for (petal::Array* (*list)() : {DataProvider::getHairData, DataProvider::getCrownsData,
                                    DataProvider::getNeclacesData, DataProvider::getEyeshadesData,
                                    DataProvider::getBlushesData, DataProvider::getLipsticksData}) {
        petal::Array* items = list();
        // The null test is part of the condition, so a missing list counts as empty; anything that
        // is not a BaseItem is passed over.
        for (std::size_t i = 0; items != nullptr && i < items->count(); ++i) {
            auto* item = dynamic_cast<BaseItem*>(items->objectAtIndex(i));
            if (item != nullptr) {
                out.insert(item->getGridImageName()->getString());
                out.insert(item->getInGameImageName()->getString());
            }
        }
    }
    // By now the paths are copied into `out`, so it no longer matters if draining frees the items
    // they came from.
    petal::AutoreleasePool::shared().drain();
    return out;
}

std::set<std::string> listedAssetPaths() {
    std::set<std::string> out;
    std::ifstream in(kSourceDir + "/tests/assets/asset_paths.txt");
    std::string line;
    while (std::getline(in, line)) {
        // Empty lines and lines starting with # are left out; other lines are taken as they stand,
        // with no trimming.
        if (!line.empty() && line[0] != '#') {
            out.insert(line);
        }
    }
    return out;
}

std::vector<std::string> assetPaths(const std::string& extension) {
    // Gathered once, on the first call, and shared by every later one. A path named by several
    // sources is checked once, and the sorted set keeps the problem lists in the same order from
    // run to run.
    static const std::set<std::string> all = [] {
        std::set<std::string> paths = listedAssetPaths();
        std::vector<std::string> literals = literalsOfGameSources();
        std::set<std::string> inCode = assetPathsInCode(literals, catalogueNames(literals));
        paths.insert(inCode.begin(), inCode.end());
        const std::set<std::string> catalogue = catalogueAssetPaths();
        paths.insert(catalogue.begin(), catalogue.end());
        return paths;
    }();
    std::vector<std::string> out;
    for (const std::string& path : all) {
        if (endsWith(path, extension)) {
            out.push_back(path);
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

// Why the picture at `path` (relative to Images/) is unusable, or "" when it decodes.
std::string pictureProblem(const std::string& path) {
    std::string bytes;
    if (!readFile(kImagesDir + "/" + path, bytes)) {
        return "missing";
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    // The header is read before the full decode to tell a file that is no PNG from one that is
    // damaged further in.
    if (petal::Image::detectFormat(data, bytes.size()) != petal::Image::Format::PNG ||
        !petal::Image::readDimensions(data, bytes.size(), width, height) || width <= 0 ||
        height <= 0) {
        return "not a PNG with a size";
    }
    auto image = petal::RefPtr<petal::Image>::adopt(new petal::Image());
    // The decoded size must agree with the header's, so a decoder that returns some other picture
    // size counts as a failure.
    const bool decoded = image->initWithImageData(data, bytes.size()) &&
                         image->getWidth() == width && image->getHeight() == height;
    return decoded ? "" : "does not decode";
}

TEST(AssetPathsTest, CodeLiteralsBecomeAssetPathsWithCatalogueFormatsExpanded) {
    // Left out of the expected set are crown_2, which no format here uses, shoe_3, "%s.png" with
    // no folder before it, the messages with a blank in them, and both comments. The '"' must not
    // open a string, or the comment after it would no longer be seen as one.
    const std::vector<std::string> literals = stringLiterals(R"(
        static const char* kFormat = "4_DressupMode/Dressup/Hair/%s.png";
        names = {"hair_1", "hair_11", "crown_2", "shoe_3"};
        font = "Images/CrossPromoX/Vani.ttf"; icon = "%s.png"; log("image saved %s");
        sprite("Common/table.png"); sound("Sounds/btn\"click.wav"); text = "not a path";
        open("market://x"); quote = '"'; // plays "Sounds/comment.wav"
        /* "Common/old.png" */ log("effect Sounds/logged.wav");)");
    const std::set<std::string> paths = assetPathsInCode(literals, catalogueNames(literals));
    const std::set<std::string> expected = {
        "4_DressupMode/Dressup/Hair/hair_1.png", "4_DressupMode/Dressup/Hair/hair_11.png",
        "CrossPromoX/Vani.ttf", "Common/table.png", "Sounds/btn\\\"click.wav"};
    EXPECT_EQ(paths, expected);
}

TEST(AssetPathsTest, TheCatalogueNamesBothPicturesOfSixtyItems) {
    const std::set<std::string> catalogue = catalogueAssetPaths();
    // Two pictures for each of 60 items. The paths are in a set, so two items sharing a picture
    // would lower the count as well.
    EXPECT_EQ(catalogue.size(), 120u);
    EXPECT_EQ(catalogue.count("4_DressupMode/Dressup_Grid/Hair/hair_11.png"), 1u);
    EXPECT_EQ(catalogue.count("3_MakeupMode/Makeup/Eyeshades/eyeshade_10.png"), 1u);
}

TEST(AssetPathsTest, EveryPictureExistsAndDecodes) {
    const std::vector<std::string> pictures = assetPaths(".png");
    // With nothing gathered the loop would check nothing and the test would pass.
    ASSERT_FALSE(pictures.empty());
    // Problems are collected and not asserted one by one, so a single run names every bad picture.
    std::vector<std::string> problems;
    for (const std::string& path : pictures) {
        const std::string problem = pictureProblem(path);
        if (!problem.empty()) {
            problems.push_back(path + ": " + problem);
        }
    }
    EXPECT_TRUE(problems.empty()) << "unusable pictures under Images/:" << joined(problems);
}

TEST(AssetPathsTest, EveryParticleListParsesAndItsTextureDecodes) {
    const std::vector<std::string> lists = assetPaths(".plist");
    ASSERT_FALSE(lists.empty());
    std::vector<std::string> problems;
    for (const std::string& path : lists) {
        std::string text;
        petal::PropertyList list;
        if (!readFile(kImagesDir + "/" + path, text)) {
            problems.push_back(path + ": missing");
            continue;
        }
        if (!list.loadFromString(text)) {
            problems.push_back(path + ": does not parse: " + list.getError());
            continue;
        }
        const petal::ParticleDefinition definition =
            petal::ParticleDefinition::fromPropertyList(list);
        // No continue here: a list that emits nothing still has its texture checked and can be
        // reported twice.
        if (definition.maxParticles <= 0 || definition.lifespan <= 0) {
            problems.push_back(path +
                               ": emits nothing (maxParticles or particleLifespan not positive)");
        }
        if (definition.textureFileName.empty()) {
            problems.push_back(path + ": names no texture");
            continue;
        }
        // The texture is looked up beside its list: "Common/a.plist" gives "Common/". With no
        // slash, npos + 1 wraps to 0 and the folder is empty.
        const std::string folder = path.substr(0, path.find_last_of('/') + 1);
        const std::string problem = pictureProblem(folder + definition.textureFileName);
        if (!problem.empty()) {
            problems.push_back(path + ": texture " + folder + definition.textureFileName + " " +
                               problem);
        }
    }
    EXPECT_TRUE(problems.empty()) << "unusable particle lists under Images/:" << joined(problems);
}

TEST(AssetPathsTest, EverySoundDecodes) {
    const std::vector<std::string> sounds = assetPaths(".wav");
    ASSERT_FALSE(sounds.empty());
    std::vector<std::string> problems;
    for (const std::string& path : sounds) {
        std::string bytes;
        if (!readFile(kImagesDir + "/" + path, bytes)) {
            problems.push_back(path + ": missing");
            continue;
        }
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        // The stream reads `bytes` in place, so the string must outlive the load; the argument 1
        // makes SDL close the stream itself, whether or not the load succeeds.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (SDL_LoadWAV_RW(stream, 1, &format, &samples, &length) == nullptr) {
            problems.push_back(path + ": does not decode: " + SDL_GetError());
            continue;
        }
        if (length == 0) {
            problems.push_back(path + ": holds no samples");
        }
        SDL_FreeWAV(samples);
    }
    EXPECT_TRUE(problems.empty()) << "unusable sounds under Images/:" << joined(problems);
}

TEST(AssetPathsTest, EveryFontOpens) {
    const std::vector<std::string> fonts = assetPaths(".ttf");
    ASSERT_FALSE(fonts.empty());
    std::vector<std::string> problems;
    for (const std::string& path : fonts) {
        std::string bytes;
        // Reading the file first separates a missing font from one that cannot be opened.
        if (!readFile(kImagesDir + "/" + path, bytes)) {
            problems.push_back(path + ": missing");
        } else if (petal::FontCache::sharedFontCache()->openFont(kImagesDir + "/" + path, 20) ==
                   nullptr) {
            problems.push_back(path + ": does not open as a font");
        }
    }
    EXPECT_TRUE(problems.empty()) << "unusable fonts under Images/:" << joined(problems);
}

TEST(AssetPathsTest, EveryTextResourceIsThereAndTheSampleConfigurationNamesPackagedIcons) {
    const std::vector<std::string> texts = assetPaths(".txt");
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> problems;
    for (const std::string& path : texts) {
        std::string text;
        if (!readFile(kImagesDir + "/" + path, text) || text.empty()) {
            problems.push_back(path + ": missing or empty");
        }
    }
    std::string sample;
    ASSERT_TRUE(readFile(kImagesDir + "/SampleJson.txt", sample));
    // The greedy part runs to the last slash, so "icon": "a/b/doll.png" captures "doll.png", which
    // is then looked for as CrossPromoX/doll.png.
    static const std::regex icon(R"re("icon"\s*:\s*"[^"]*/([^"/]+\.png)")re");
    int icons = 0;
    for (auto it = std::sregex_iterator(sample.begin(), sample.end(), icon);
         it != std::sregex_iterator(); ++it) {
        ++icons;
        const std::string path = "CrossPromoX/" + (*it)[1].str();
        if (!pictureProblem(path).empty()) {
            problems.push_back("SampleJson.txt names the icon " + path + ", which is not packaged");
        }
    }
    // An icon without a slash or with another extension is not matched, so it shows up here as a
    // count below 10.
    EXPECT_EQ(icons, 10) << "SampleJson.txt should promote ten games";
    EXPECT_TRUE(problems.empty()) << "text resources:" << joined(problems);
}

}  // namespace
