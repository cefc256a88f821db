#pragma once

#include <QString>
#include <QStringList>

// Commands and names with the mark each upload gives its part file taken
// out (see PartFileNames): "STOR a.html.0f3a9c1e.quillora-part" reads
// "STOR a.html.quillora-part", as the tests' lists of commands write it.
namespace UploadMarks {

QString removed(QString text);
QStringList removed(const QStringList &lines);

} // namespace UploadMarks
