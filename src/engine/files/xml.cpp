/*
 * Parses a buffer into a document whose root element has the expected name, and gathers an
 * element's text.
 */
#include "engine/files/xml.h"

namespace engine {

Result<pugi::xml_node> parseXml(pugi::xml_document& document, std::string_view xml, std::string_view rootName,
                                const std::string& file)
{
    // Text that is only white space is kept when it is its parent's sole child, so a string of one
    // space survives while indentation is dropped.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed)
        return Failure{file, "not XML: " + std::string(parsed.description()) + " at byte " +
                                 std::to_string(parsed.offset)};
    if (!isNamed(document.document_element(), rootName))
        return Failure{file, "the root element is not <" + std::string(rootName) + ">"};
    return document.document_element();
}

std::string textOf(pugi::xml_node element)
{
    std::string text;
    // Child elements have an empty value and add nothing; text and CDATA pieces are joined in
    // order.
    for (const pugi::xml_node child : element.children())
        text += child.value();
    return text;
}

} // namespace engine
