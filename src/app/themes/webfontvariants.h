#pragma once

#include <QString>
#include <QStringList>

// The variant names of a family in the web-font catalogue ("regular",
// "italic", "700", "700italic" …), in catalogue order; empty for a family
// the catalogue does not list. The catalogue is read on the first call that
// finds it, and kept for the rest of the run.
QStringList webFontVariants(const QString &family);
