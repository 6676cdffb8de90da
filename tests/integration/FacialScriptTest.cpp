// The facial demo script, played by the headless host, goes through the whole facial chain into
// the makeup scene and writes every shot it names.

#include <gtest/gtest.h>
#include <jansson.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempDirectory.h"

namespace {

const std::string kVelora = veloraProgram();
const std::string kScript = std::string(VELORA_SOURCE_DIR) + "/host/desktop/facial.script";

// A file that can't be read comes back as an empty string, so callers have to check for that.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of the script's "shot" lines.
std::vector<std::string> shotsOf(const std::string& script) {
    std::vector<std::string> shots;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        // "shot " is five characters, so "shot a.png" gives "a.png". An indented line or another
        // command does not match.
        if (line.rfind("shot ", 0) == 0)
            shots.push_back(line.substr(5));
    }
    return shots;
}

// Collects the type of every node of a dumped tree.
void collectTypes(json_t* node, std::vector<std::string>& types) {
    // Also true for a null pointer, so a dump without a scene simply adds no types.
    if (!json_is_object(node))
        return;
    if (const char* type = json_string_value(json_object_get(node, "type")))
        types.emplace_back(type);
    // A node without children ends the recursion: jansson gives null for the missing key and size
    // 0 for null. These references are borrowed, so nothing is released here.
    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i)
        collectTypes(json_array_get(children, i), types);
}

bool contains(const std::vector<std::string>& types, const std::string& type) {
    for (const std::string& each : types) {
        if (each == type)
            return true;
    }
    return false;
}

TEST(FacialScriptTest, PlaysTheChainIntoTheMakeupScene) {
    ASSERT_EQ(access(kVelora.c_str(), X_OK), 0) << "build the velora target first";
    const std::string script = readFile(kScript);
    ASSERT_FALSE(script.empty());
    TempDirectory dir;
    // The added dump records the scene tree after the script's last step. Its leading newline
    // keeps it on a line of its own even if the script does not end with one.
    ASSERT_TRUE(dir.write("facial.script", script + "\ndump end.json\n"));
    const int status = runVelora(dir, {"--headless", "--script", dir.file("facial.script"),
                                       "--data-dir", dir.file("data"), "--shots-dir",
                                       dir.file("shots"), "--gallery-dir", dir.file("gallery")})
                           .status;
    ASSERT_EQ(status, 0) << dir.read("output.txt");

    // The names come from the script itself, so a shot added there is checked without a change
    // here.
    const std::vector<std::string> shots = shotsOf(script);
    EXPECT_FALSE(shots.empty());
    for (const std::string& shot : shots)
        EXPECT_EQ(access(dir.file("shots/" + shot).c_str(), R_OK), 0) << shot;

    json_error_t error;
    json_t* dump = json_load_file(dir.file("shots/end.json").c_str(), 0, &error);
    ASSERT_NE(dump, nullptr) << error.text;
    std::vector<std::string> types;
    collectTypes(json_object_get(dump, "scene"), types);
    // Releases the whole tree. The types were copied into strings, so they remain valid for the
    // checks below.
    json_decref(dump);
    EXPECT_TRUE(contains(types, "MakeupScene"));
    // Reaching the makeup scene is not enough: the scenes passed on the way must also be gone from
    // the tree.
    for (const char* facial : {"SoapScene", "SteamScene", "AcnneScene", "FaceMaskScene"})
        EXPECT_FALSE(contains(types, facial)) << facial;
}

}  // namespace
