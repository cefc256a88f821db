#pragma once

#include <QByteArray>
#include <QString>

// Writes a small shell script that stands in for an external program and
// makes it executable. Returns false when the file cannot be written.
bool writeStandInProgram(const QString &path, const QByteArray &shellBody);
