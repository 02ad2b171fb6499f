/*
 * Turns property-list XML into a tree of values and back, both for strings and for whole files
 * whose root must be a dictionary. On the way in, parseXml checks the root element, then readValue
 * picks a reader by element name; the readers for arrays and dictionaries call it again for each
 * child, one level deeper. The first failure met is handed up, so no half-read tree comes back. On
 * the way out, appendValue recurses in the same way over value types and builds an XML document,
 * which is then saved to a string.
 */
#include "engine/files/property_list.h"

#include "engine/core/text.h"
#include "engine/files/file_io.h"
#include "engine/files/xml.h"

#include <sstream>

namespace engine {
namespace {

/// `node` itself if it is an element, or else the next sibling that is.
pugi::xml_node elementFrom(pugi::xml_node node)
{
    // Stray text between elements is passed over too. After the last sibling this gives a null
    // node, which callers test to stop.
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

Result<Value> readValue(pugi::xml_node element, int depth, const std::string& file);

Result<Value> readArray(pugi::xml_node element, int depth, const std::string& file)
{
    Array array;
    for (auto item = elementFrom(element.first_child()); item; item = elementFrom(item.next_sibling())) {
        Result<Value> value = readValue(item, depth + 1, file);
        if (!value)
            return value;
        array.push_back(std::move(*value));
    }
    return Value(std::move(array));
}

// Children are taken two at a time, a key and then the element after it, so every second element
// has to be a value.
Result<Value> readDictionary(pugi::xml_node element, int depth, const std::string& file)
{
    Dictionary dictionary;
    for (pugi::xml_node key = elementFrom(element.first_child()); key;) {
        const pugi::xml_node item = elementFrom(key.next_sibling());
        if (!isNamed(key, "key"))
            return Failure{file, "a value in a <dict> has no key"};
        // Two keys in a row fail here, rather than the second being taken as the value of the
        // first.
        if (!item || isNamed(item, "key"))
            return Failure{file, "the key \"" + validXmlText(textOf(key)) + "\" has no value"};
        // Tested before the insertion: the 50,000th key still goes in, and a further pair fails
        // even if it repeats a key.
        if (dictionary.size() == mostKeys)
            return Failure{file, "a <dict> has too many keys"};

        Result<Value> value = readValue(item, depth + 1, file);
        if (!value)
            return value;
        dictionary.set(validXmlText(textOf(key)), std::move(*value));
        key = elementFrom(item.next_sibling());
    }
    return Value(std::move(dictionary));
}

Result<Value> readValue(pugi::xml_node element, int depth, const std::string& file)
{
    // The root is at depth 0, so a number inside 64 nested arrays is at depth 64 and is read,
    // while one inside 65 fails. This bounds the recursion.
    if (depth > deepestNesting)
        return Failure{file, "nested too deeply"};

    const std::string_view kind = element.name();
    if (kind == "dict")
        return readDictionary(element, depth, file);
    if (kind == "array")
        return readArray(element, depth, file);
    if (kind == "string" || kind == "data" || kind == "date")
        return Value(validXmlText(textOf(element)));
    if (kind == "integer")
        return Value(leadingInt64(textOf(element)));
    if (kind == "real")
        return Value(leadingDouble(textOf(element)));
    if (kind == "true" || kind == "false")
        return Value(kind == "true");
    return Failure{file, "<" + std::string(kind) + "> is not a property-list value"};
}

void appendText(pugi::xml_node parent, const char* kind, const std::string& text)
{
    parent.append_child(kind).text().set(text.c_str());
}

void appendValue(pugi::xml_node parent, const Value& value);

void appendDictionary(pugi::xml_node parent, const Dictionary& dictionary)
{
    const pugi::xml_node element = parent.append_child("dict");
    for (const DictionaryEntry& entry : dictionary) {
        // Key and value are skipped together, as a key on its own would make readDictionary refuse
        // the file.
        if (entry.value.isNull())
            continue;
        appendText(element, "key", entry.key);
        appendValue(element, entry.value);
    }
}

void appendArray(pugi::xml_node parent, const Array& array)
{
    const pugi::xml_node element = parent.append_child("array");
    // A null item adds nothing, so the items after it move up: 1, null, 2 is written as two
    // integers.
    for (const Value& item : array)
        appendValue(element, item);
}

void appendValue(pugi::xml_node parent, const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
        break;
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Integer:
        appendText(parent, "integer", value.asString());
        break;
    case Value::Type::Real:
        appendText(parent, "real", value.asString());
        break;
    case Value::Type::Text:
        // Texts that were read from data or date elements come out as string elements, since the
        // value keeps no trace of its source.
        appendText(parent, "string", value.asString());
        break;
    case Value::Type::Array:
        appendArray(parent, value.asArray());
        break;
    case Value::Type::Dictionary:
        appendDictionary(parent, value.asDictionary());
        break;
    }
}

} // namespace

Result<Value> parsePropertyList(std::string_view xml, const std::string& name)
{
    pugi::xml_document document;
    // The nodes belong to `document`, which therefore has to live until readValue has finished.
    const Result<pugi::xml_node> plist = parseXml(document, xml, "plist", name);
    if (!plist)
        return plist.failure();

    const pugi::xml_node root = elementFrom(plist->first_child());
    if (!root || elementFrom(root.next_sibling()))
        return Failure{name, "<plist> must hold exactly one value"};
    return readValue(root, 0, name);
}

std::string formatPropertyList(const Value& root)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendValue(plist, root);

    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

Result<Dictionary> readDictionaryFile(const std::string& path)
{
    const Result<std::string> xml = readFile(path);
    if (!xml)
        return xml.failure();
    Result<Value> root = parsePropertyList(*xml, path);
    if (!root)
        return root.failure();
    if (!root->isDictionary())
        return Failure{path, "the root value is not a dictionary"};
    return std::move(*root->dictionary());
}

Result<void> writeDictionaryFile(const std::string& path, const Dictionary& root)
{
    return writeFile(path, formatPropertyList(root));
}

} // namespace engine
