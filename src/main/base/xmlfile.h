#pragma once

// Reading one of the program's XML files ("settings.xml", "engines.xml") into a document, guarded against
// what a damaged or hostile file could do to the XML library: the text handed to it is always whole UTF-8,
// of bounded size and with a bounded number of tags.

#include <QString>

class TiXmlDocument;
class TiXmlElement;

// Parses the file into the document, blanks inside texts kept. The text is read in the encoding its
// declaration names, UTF-8 when it names none (a file without a declaration that is not UTF-8 at all is
// taken as GB18030, the other encoding of Chinese text that a hand edit may leave), and a stray byte never
// changes the text around it. An "&" that begins no reference is the user's own character. What the
// library built is kept whatever it reported, so a file cut short still gives its first elements. False,
// with the document untouched, when the file cannot be read or is far beyond any file of the program.
bool LoadXmlFile(const QString& strPath, TiXmlDocument& document);

// A file that does not parse may hold the user's texts after the point where the parse stopped; a copy
// beside it, named for the moment, keeps them before the program writes the file anew.
void SetAsideDamagedFile(const QString& strPath);

// An element's text, or a text node's, as the user meant it: without the blanks and line breaks that
// indent a hand-edited file around it, with those that the file writes as character references.
QString XmlText(const char* pszText);
QString XmlElementText(const TiXmlElement* pElement);
