#pragma once

#include <QString>

class QSize;
class QTextDocument;

// The bridge between a component's stored text ("<zu_text_04>" markup) and
// a Qt rich-text document.

enum class FontSizeUnit { Points, Pixels };

// The stored markup of a laid-out document: one tag of character attributes
// per fragment, paragraphs separated by "&#10;" (taken from the positions of
// the block layouts, so blocks that are not laid out join one paragraph),
// special characters as numeric character references, one per code point
// (a line break, U+2028, as "&#8232;").
QString markupFromDocument(const QTextDocument &document);

// Replaces the document's content by the rich text of the markup without
// emitting the document's signals. A text without the current marker gives
// an empty document.
void loadMarkupIntoDocument(QTextDocument *document, const QString &markup);

// Page size of a document shown in a box with margin on every side. Modes
// -1 and 0 wrap at the available width; any other mode stops wrapping and
// pages at the available height once the text needs two pages.
void fitDocumentPageSize(QTextDocument *document, const QSize &box, int margin, int mode);

// Pixels to points (x 3 / 4) or points to pixels (x 4 / 3), unrounded.
double scaleFontSize(double size, FontSizeUnit to);
// A font size as a whole number. Sizes come from stored text, which may
// hold any number: they are held within a million either way (no number at
// all gives 0), where rounding stays defined.
int roundedFontSize(double size);

// Every size attribute "s=<number> " of the older markup (points) scaled
// to unit and written with two decimals; a size not followed by a blank
// stays as it is. A number that does not read counts as 0.
QString scaleSizeAttributes(const QString &text, FontSizeUnit to);
// Every "font-size:<number>pt;" declaration of Qt rich-text HTML scaled to
// unit and written with two decimals, still marked "pt".
QString scalePointSizes(const QString &text, FontSizeUnit to);

// Every "font-size:<number><unit>;" declaration (unit "pt" or "px") with
// its number multiplied by factor and written as points, in plain decimal
// notation with at most two decimals ("font-size:11.25pt;"). A number that
// does not read counts as 0; other units are left alone.
QString rewriteFontSizesAsPoints(const QString &text, const QString &unit, double factor);

// The number made of the text's digits, in order; 0 without digits or when
// it does not fit ("700italic" gives 700).
int digitsToInt(const QString &text);

// The link text a stored "lnk" value stands for: blanks and ">" are stored
// percent-encoded because they would end the tag (web addresses carry
// their own percent-encoding and are left as they are).
QString linkTextFromMarkup(const QString &value);
// The "lnk" value of a link text.
QString linkTextToMarkup(const QString &linkText);
