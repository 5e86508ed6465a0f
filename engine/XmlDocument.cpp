/*
 * Parses a block of XML in memory into a libxml2 tree, with three of the parser's SAX handlers
 * replaced so that a forbidden declaration stops it midway. The handlers are plain C callbacks, so
 * they share a Guard with the parse call through the context's _private pointer. A parse counts
 * only if the text is well-formed, no handler refused it and a tree exists; otherwise one log line
 * gives the reason and the result is null.
 */
#include "XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <climits>

#include "Log.h"

namespace engine {
namespace {

// Lives on the stack of parseXmlDocument, which frees the context before returning, so no handler
// outlives it.
struct Guard {
    XmlDtd dtd;
    const char* refusal = nullptr;  // why the parser was stopped, if it was
    internalSubsetSAXFunc internalSubset = nullptr;
};

Guard* guardOf(void* context) {
    return static_cast<Guard*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void refuse(void* context, const char* why) {
    Guard* guard = guardOf(context);
    // The first reason is kept for the log if another handler refuses later.
    if (!guard->refusal) guard->refusal = why;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

// Called at "<!DOCTYPE", before any of the internal subset is read.
void onDoctype(void* context, const xmlChar* name, const xmlChar* externalId,
               const xmlChar* systemId) {
    Guard* guard = guardOf(context);
    if (guard->dtd == XmlDtd::Refuse) {
        refuse(context, "has a document type declaration, which it must not have");
        return;
    }
    // Hands on to the handler that libxml2 installed, which records the DOCTYPE in the tree.
    if (guard->internalSubset) guard->internalSubset(context, name, externalId, systemId);
}

// Runs at the declaration, before any reference to the entity. Built-in ones such as &amp; need no
// declaration and still pass.
void onEntity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    refuse(context, "declares entities, which it must not");
}

void onUnparsedEntity(void* context, const xmlChar*, const xmlChar*, const xmlChar*,
                      const xmlChar*) {
    refuse(context, "declares entities, which it must not");
}

// Must run before the context is freed, since the message belongs to it. Trailing newlines are cut
// to keep the log to one line.
std::string lastError(xmlParserCtxtPtr context) {
    const char* message = context->lastError.message;
    std::string reason = message ? message : "unknown error";
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    return reason;
}

}  // namespace

void XmlDocFree::operator()(_xmlDoc* doc) const {
    xmlFreeDoc(doc);
}

XmlDoc parseXmlDocument(const char* data, size_t length, const std::string& what, XmlDtd dtd) {
    // libxml2 takes the length as an int, so anything above INT_MAX is turned away before the
    // cast.
    if (!data || length == 0 || length > static_cast<size_t>(INT_MAX)) {
        log("%s is not well-formed XML: %s", what.c_str(),
            !data || !length ? "no text" : "too large");
        return nullptr;
    }
    xmlParserCtxtPtr context = xmlCreateMemoryParserCtxt(data, static_cast<int>(length));
    if (!context) {
        log("%s is not well-formed XML: no memory for the parser", what.c_str());
        return nullptr;
    }
    // No XML_PARSE_NOENT (entities stay references), no DTDLOAD, no network.
    xmlCtxtUseOptions(context, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    Guard guard{dtd};
    context->_private = &guard;
    // The handler block belongs to this parser alone.
    guard.internalSubset = context->sax->internalSubset;
    // Replaced only after the original is saved; the other way round, onDoctype would call itself
    // without end.
    context->sax->internalSubset = &onDoctype;
    context->sax->entityDecl = &onEntity;
    context->sax->unparsedEntityDecl = &onUnparsedEntity;

    xmlParseDocument(context);
    XmlDoc doc(context->myDoc);
    // The tree now belongs to doc alone, so a rejected one is freed by the reset below.
    context->myDoc = nullptr;
    // The refusal is tested by itself, so a stopped parse is rejected whatever wellFormed says.
    bool ok = context->wellFormed && !guard.refusal && doc;
    if (!ok) {
        if (guard.refusal)
            log("%s %s; refused", what.c_str(), guard.refusal);
        else
            log("%s is not well-formed XML: %s", what.c_str(), lastError(context).c_str());
        doc.reset();
    }
    xmlFreeParserCtxt(context);
    return doc;
}

}  // namespace engine
