/*
 * Turns a folder of button images into pixmaps kept in one static map, first by folder path and
 * then by style and state. load() derives each key from the file name, checks that the needed
 * normal images exist, adds grey disabled ones and only then touches the registry. contains() and
 * image() just look things up, so a folder has to be loaded before its images can be found.
 */
#include "widgets/styled/buttonthemeregistry.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/graphicsutils.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <map>
#include <utility>

namespace {

using ImageSet = std::map<std::pair<int, int>, QPixmap>;

// std::map keeps its elements in place, so the pointers handed out by
// image() stay valid while the registry lives.
using Registry = std::map<QString, ImageSet>;

Registry &registry()
{
    static Registry themes;
    return themes;
}

// Pixmaps must not outlive the application object.
void releaseRegistry()
{
    registry().clear();
}

} // namespace

ButtonThemeRegistry::Key ButtonThemeRegistry::keyForFileName(const QString &fileName)
{
    Key key;
    const QStringList words = QFileInfo(fileName).baseName().toLower().split(
        QLatin1Char('-'), Qt::SkipEmptyParts);
    // State words add up while a later style word replaces an earlier one:
    // "left-hovered-pressed.png" gives Left with both state bits. Words that match nothing, such
    // as "released", leave the defaults of 0.
    for (const QString &word : words) {
        if (word == QLatin1String("left"))
            key.style = StylizedButtonV2::Left;
        else if (word == QLatin1String("center") || word == QLatin1String("in"))
            key.style = StylizedButtonV2::Center;
        else if (word == QLatin1String("right"))
            key.style = StylizedButtonV2::Right;

        if (word == QLatin1String("hovered"))
            key.state |= StylizedButtonV2::Hovered;
        else if (word == QLatin1String("pressed"))
            key.state |= StylizedButtonV2::Pressed;
        else if (word == QLatin1String("focused"))
            key.state |= StylizedButtonV2::Focused;
        else if (word == QLatin1String("disabled"))
            key.state |= StylizedButtonV2::Disabled;
    }
    return key;
}

bool ButtonThemeRegistry::contains(const QString &path)
{
    return registry().count(path) > 0;
}

bool ButtonThemeRegistry::load(const QString &path)
{
    std::map<std::pair<int, int>, QImage> images;
    const QFileInfoList files = QDir(path).entryInfoList(FileSystemUtil::imageNameFilters(),
                                                         QDir::Files, QDir::NoSort);
    for (const QFileInfo &file : files) {
        const Key key = keyForFileName(file.fileName());
        images[{key.style, key.state}] = QImage(file.absoluteFilePath());
    }

    const auto has = [&images](int style, int state) {
        return images.count({style, state}) > 0;
    };
    const bool valid = (has(StylizedButtonV2::Left, StylizedButtonV2::Normal)
                        && has(StylizedButtonV2::Right, StylizedButtonV2::Normal))
                       || has(StylizedButtonV2::Single, StylizedButtonV2::Normal);
    if (!valid) {
        qWarning() << "Invalid theme" << path;
        return false;
    }

    // A theme without disabled images shows grey copies of its normal ones.
    for (const int style : {StylizedButtonV2::Center, StylizedButtonV2::Left,
                            StylizedButtonV2::Right, StylizedButtonV2::Single}) {
        if (has(style, StylizedButtonV2::Normal) && !has(style, StylizedButtonV2::Disabled)) {
            // The copy is made while the pictures are still QImages, and the normal image keeps
            // its colours.
            QImage grey = images[{style, StylizedButtonV2::Normal}];
            GraphicsUtils::toGrayscale(grey);
            images[{style, StylizedButtonV2::Disabled}] = grey;
        }
    }

    // This test must precede the insertion below: the registry is empty only before a first valid
    // theme, so the clean-up routine is added once, not for every folder.
    if (registry().empty())
        qAddPostRoutine(releaseRegistry);
    ImageSet &set = registry()[path];
    // When a path is loaded again, assigning changes an existing pixmap in place, so a pointer
    // handed out earlier shows the new picture.
    for (const auto &entry : images)
        set[entry.first] = QPixmap::fromImage(entry.second);
    return true;
}

const QPixmap *ButtonThemeRegistry::image(const QString &path, int style, int state)
{
    // find() is used because operator[] would add an empty theme on a miss, and contains() would
    // then report it as loaded.
    const auto theme = registry().find(path);
    if (theme == registry().end())
        return nullptr;
    const auto image = theme->second.find({style, state});
    return image == theme->second.end() ? nullptr : &image->second;
}
