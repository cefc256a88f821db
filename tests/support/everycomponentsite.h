#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

class WebProject;

// A site whose home page holds one component of every family the editor
// has, with pictures among its resources, written and read back through
// the program's own site and page writers.
namespace EveryComponentSite {

// The registered class names of the components, one per kind.
QStringList componentClasses();

// The project file of a new site of the current versions whose home page is
// "index.wpml".
QByteArray projectText();

// Writes the site into root (ending with "/"): "web_project.xml" with
// "index.wpml" as its home page, which holds the components and, after
// them, pictures image components showing pictures of pictureSize stored
// in the site's images folder. False when a file could not be written.
bool write(const QString &root, int pictures = 0, const QSize &pictureSize = QSize(64, 48));

// Adds one more component of every kind to the page name of project and
// saves it; false with the reason in error when the save failed.
bool addComponentsTo(WebProject &project, const QString &name, QString *error);

// Empty when the site in root reads back: its site file, and every page
// with its components, each of a registered kind. Otherwise what is wrong.
QString checkReadsBack(const QString &root);

} // namespace EveryComponentSite
