#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct _xmlDoc;

namespace engine {

// The one way the program parses XML from outside (configuration documents,
// text tables, sprite sheets) with libxml2.
//
// Well-formed documents only: no recovery, no network, no DTD loaded, no
// entity substitution. Entities are where an XML document can grow without
// bound (a few kilobytes of nested entity references expand to hundreds of
// megabytes and keep the parser busy for a long time), so the parser is
// stopped as soon as the document shows a document type declaration
// (XmlDtd::Refuse) or declares an entity (XmlDtd::NoEntities, for property
// lists, which carry a DOCTYPE line naming their public DTD). Every refusal
// logs one line naming what was read.
//
// Threads: any thread; each call has its own parser.
enum class XmlDtd {
    Refuse,      // any <!DOCTYPE ...> refuses the document
    NoEntities,  // a DOCTYPE is allowed, an entity declaration is not
};

struct XmlDocFree {
    void operator()(_xmlDoc* doc) const;
};
using XmlDoc = std::unique_ptr<_xmlDoc, XmlDocFree>;

// Null, after a log line "<what> ...", when the text is not accepted.
XmlDoc parseXmlDocument(const char* data, size_t length, const std::string& what,
                        XmlDtd dtd = XmlDtd::Refuse);

}  // namespace engine
