/*
 * Writes a node tree as one line of compact JSON, together with the window's size and the
 * director's total time. describe calls itself for the children, so the JSON nests as the nodes
 * do. The helpers return new jansson references which the _new setters take over; only the
 * document's root is held by a smart pointer, and releasing it releases the whole tree.
 */
#include "SceneDump.h"

#include <cxxabi.h>
#include <jansson.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "petal/AtomicFile.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/Node.h"
#include "petal/RGBAProtocol.h"
#include "petal/Sprite.h"

namespace {

struct JsonRelease {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonRelease>;

// The dynamic class name without the engine's namespace ("Sprite", "MainMenuScene").
std::string typeName(const petal::Node& node) {
    // typeid on a reference to a polymorphic object gives the class it really has, not Node.
    const char* mangled = typeid(node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails, the raw name is used. The text is copied here because the buffer is
    // freed on the next line; it comes from malloc, so it needs free, which accepts null.
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    if (name.rfind("petal::", 0) == 0) {
        name.erase(0, 7);
    }
    return name;
}

json_t* pair(float first, float second) {
    return json_pack("[ff]", static_cast<double>(first), static_cast<double>(second));
}

// The node's content rectangle, from its own origin, carried into world coordinates. Both boxes in
// the dump start from it.
petal::Rect worldRect(const petal::Node& node) {
    const petal::Size& size = node.getContentSize();
    return node.nodeToWorldTransform().apply(petal::Rect(0, 0, size.width, size.height));
}

// The box as a script names places: fractions of the window, origin top-left, and its centre,
// so that "tap" and the centre's two numbers touch the node.
json_t* scriptBox(const petal::Node& node, const petal::Size& window) {
    const petal::Rect box = worldRect(node);
    // A window without a size would divide by zero; 1 leaves the numbers unscaled.
    const double width = window.width > 0 ? window.width : 1;
    const double height = window.height > 0 ? window.height : 1;
    const double left = box.origin.x / width;
    // World y grows upwards and script y downwards, so the box's upper edge is subtracted from 1.
    // In a window 768 high, a box at y 192 with height 192 has its top at 1 - 384/768 = 0.5, a
    // height of 0.25 and its centre at 0.625.
    const double top = 1 - (box.origin.y + box.size.height) / height;
    const double boxWidth = box.size.width / width;
    const double boxHeight = box.size.height / height;
    return json_pack("{s:f,s:f,s:f,s:f,s:[ff]}", "x", left, "y", top, "width", boxWidth, "height",
                     boxHeight, "centre", left + boxWidth / 2, top + boxHeight / 2);
}

json_t* worldBox(const petal::Node& node) {
    const petal::Rect box = worldRect(node);
    return json_pack("{s:f,s:f,s:f,s:f}", "x", static_cast<double>(box.origin.x), "y",
                     static_cast<double>(box.origin.y), "width",
                     static_cast<double>(box.size.width), "height",
                     static_cast<double>(box.size.height));
}

json_t* describe(const petal::Node& node, const petal::Size& window) {
    json_t* object = json_object();
    json_object_set_new(object, "type", json_string(typeName(node).c_str()));
    if (!node.getName().empty()) {
        json_object_set_new(object, "name", json_string(node.getName().c_str()));
    }
    // A node that is both a label and a sprite gets only the text.
    if (const auto* label = dynamic_cast<const petal::LabelTTF*>(&node)) {
        json_object_set_new(object, "text", json_string(label->getString().c_str()));
    } else if (const auto* sprite = dynamic_cast<const petal::Sprite*>(&node)) {
        json_object_set_new(object, "texture", json_string(sprite->getFileName().c_str()));
    }
    json_object_set_new(object, "position", pair(node.getPositionX(), node.getPositionY()));
    json_object_set_new(object, "anchor", pair(node.getAnchorPoint().x, node.getAnchorPoint().y));
    json_object_set_new(object, "contentSize",
                        pair(node.getContentSize().width, node.getContentSize().height));
    json_object_set_new(object, "worldBox", worldBox(node));
    json_object_set_new(object, "scriptBox", scriptBox(node, window));
    json_object_set_new(object, "scale", pair(node.getScaleX(), node.getScaleY()));
    json_object_set_new(object, "rotation", json_real(node.getRotation()));
    // Opacity appears only for nodes that implement this protocol, so readers of the dump must
    // expect it to be absent.
    if (const auto* tinted = dynamic_cast<const petal::RGBAProtocol*>(&node)) {
        json_object_set_new(object, "opacity", json_integer(tinted->getOpacity()));
    }
    json_object_set_new(object, "visible", json_boolean(node.isVisible()));
    json_object_set_new(object, "zOrder", json_integer(node.getZOrder()));
    json_object_set_new(object, "tag", json_integer(node.getTag()));
    json_t* children = json_array();
    // Children keep the order getChildren gives, and a node without any gets an empty array.
    for (const petal::Node* child : node.getChildren()) {
        json_array_append_new(children, describe(*child, window));
    }
    json_object_set_new(object, "children", children);
    return object;
}

std::string serialise(json_t* value) {
    // Keeps the keys in the order they were set and writes reals with six significant digits.
    // json_dumps returns null on failure, which becomes an empty string.
    char* text = json_dumps(value, JSON_COMPACT | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(6));
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

}  // namespace

bool SceneDump::writeFile(const petal::Node* root, const std::string& path) {
    petal::Director* director = petal::Director::sharedDirector();
    const petal::Size window = director->getWinSize();
    JsonPtr document(json_object());
    json_object_set_new(document.get(), "window", pair(window.width, window.height));
    json_object_set_new(document.get(), "time", json_real(director->getTotalTime()));
    // Without a root the key is still there, holding null.
    json_object_set_new(document.get(), "scene",
                        root != nullptr ? describe(*root, window) : json_null());
    const std::string text = serialise(document.get()) + "\n";
    return petal::AtomicFile::write(path, text, 0644);
}
