/*
 * Passes the parent on to QTextDocument and adds no behaviour.
 */
#include "components/text/textcompdocument.h"

TextCompDocument::TextCompDocument(QObject *parent)
    : QTextDocument(parent)
{
}

TextCompDocument::~TextCompDocument() = default;
