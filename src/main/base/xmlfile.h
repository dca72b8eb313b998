#pragma once

// Reading one of the program's XML files ("settings.xml", "engines.xml") into a document, guarded against
// what a damaged or hostile file could do to the XML library: the text handed to it is always whole UTF-8,
// of bounded size and with a bounded number of tags.

#include <QString>

class TiXmlDocument;

// Parses the file into the document, blanks inside texts kept. A file that is not valid UTF-8 is taken as
// GB18030, the other encoding of Chinese text that a hand edit may leave. What the library built is kept
// whatever it reported, so a file cut short still gives its first elements. False, with the document
// untouched, when the file cannot be read or is far beyond any file of the program.
bool LoadXmlFile(const QString& strPath, TiXmlDocument& document);
