// service_import.cpp - texts of the service_import catalogue: importing web-service descriptions
// (SOAP, HTTP, OpenAPI and WSDL 1.1).
#include "catalogues/VKCatalogueData.h"

namespace {
// Gathers the texts for importing web services, grouped by key prefix into general and SOAP or
// HTTP import errors, OpenAPI request bodies, and lookups in WSDL 1.1 documents. Each row lists
// its placeholders in the order the text uses them, and rows without parameters have an empty
// list. The WSDL rows tell input from output and binding from portType, since the same operation
// name appears in both places and the user must know which element to look at. The last line
// registers the table as service_import.
constexpr TCatalogueEntry kServiceImport[] = {
    {u"ImportUnsupportedBindingType", u"Nicht unterstützter Binding-Typ: '{type}'", "{type}"},
    {u"ImportSoapInvalidOperation",
     u"SOAP-Operation nicht gefunden: '{service}'/'{port}'/'{operation}'",
     "{service}{port}{operation}"},
    {u"ImportSoapRequestGenerationFailed", u"Die SOAP-Anforderung konnte nicht erzeugt werden.", ""},
    {u"ImportHttpUnsupportedFormat", u"Das HTTP-Format wird nicht unterstützt.", ""},
    {u"ImportHttpUnsupportedMethod", u"Nicht unterstützte HTTP-Methode: '{method}'", "{method}"},
    {u"ImportHttpMissingRootXmlSchema",
     u"Für die Nachricht '{message}' wurde kein XML-Schema gefunden, das ihr Stammelement "
     u"definiert.",
     "{message}"},
    {u"ImportErrorBodyGenerationFailed", u"Beim Import konnte der Anforderungstext nicht erzeugt werden.", ""},
    {u"OpenApiRequestBodyError",
     u"Für den Media Type '{mt}' kann kein Request Body erstellt werden:\n",
     "{mt}"},
    {u"OpenApiRequestBodyJsonSampleGenFailed",
     u"Aus dem JSON-Schema konnte kein Beispiel erzeugt werden: {error}",
     "{error}"},
    {u"OpenApiRequestBodyUnknownMediaType", u"Der Medientyp ist unbekannt.", ""},
    {u"OpenApiRequestBodyBadJsonType", u"Der JSON-Typ '{type}' ist ungültig.", "{type}"},
    {u"OpenApiRequestBodyXmlRootElementNameMissing", u"Der Name des XML-Stammelements fehlt.", ""},
    {u"OpenApiRequestBodyXmlPropertyMissing", u"Die Eigenschaft '{prop}' fehlt.", "{prop}"},
    {u"OpenApiRequestBodyXmlArrayItemMissing", u"Der Eintrag {index} des Arrays fehlt.", "{index}"},
    {u"OpenApiRequestBodyXmlUnresolvableSchemaRef",
     u"Der Schemaverweis '{path}' kann nicht aufgelöst werden.",
     "{path}"},
    {u"SoapWsdl11BindingOperationInputSoapbodyNotFound",
     u"Im Element 'input' der Binding-Operation '{operation}' fehlt das Element 'soap:body'.",
     "{operation}"},
    {u"SoapWsdl11BindingOperationOutputSoapbodyNotFound",
     u"Im Element 'output' der Binding-Operation '{operation}' fehlt das Element 'soap:body'.",
     "{operation}"},
    {u"SoapWsdl11PorttypeOperationNotFound",
     u"Die Operation '{operation}' wurde im Element 'portType' nicht gefunden.",
     "{operation}"},
    {u"SoapWsdl11PorttypeOperationInputNotFound",
     u"Für die Operation '{operation}' im Element 'portType' wurde kein Element 'input' gefunden.",
     "{operation}"},
    {u"SoapWsdl11PorttypeOperationOutputNotFound",
     u"Für die Operation '{operation}' im Element 'portType' wurde kein Element 'output' gefunden.",
     "{operation}"},
    {u"SoapWsdlUriNotFound",
     u"Für das Präfix '{prefix}' wurde keine Namespace-URI gefunden.",
     "{prefix}"},
    {u"SoapWsdl11MessageNotFound",
     u"Die Nachricht '{message}' wurde in der WSDL-Datei nicht gefunden.",
     "{message}"},
    {},
};
}  // namespace

// OpenApiRequestBodyError ends in a colon and a line break, which leaves room for a cause on the
// next line; without that break, text appended to it would run on directly after the colon. The
// neighbouring OpenApiRequestBody rows are worded as such causes, for example an unknown media
// type or a missing property. Where a text is split over two literals, the compiler joins them
// without adding anything, so the blank at the end of the first part is needed to keep the words
// apart.
VK_CATALOGUE(service_import, kServiceImport);
