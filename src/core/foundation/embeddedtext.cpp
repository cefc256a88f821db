/*
 * Reads a whole file as UTF-8 text; one that cannot be opened gives a warning and a null string.
 */
#include "core/foundation/embeddedtext.h"

#include <QFile>
#include <QtDebug>

QString EmbeddedText::read(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "the built-in file" << resourcePath << "cannot be read:" << file.errorString();
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}
