#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

// The CSS font family of every face a generation run's texts name, by the
// name as stored: working it out reads the name and looks the face up
// among the installed ones, and gives the same for every page of the run.
// Its page threads ask at once. Kept for the run only.
class RichTextFaceCache
{
public:
    // What a stored face name gives on a page.
    struct Face
    {
        QString css;
        // The name's variant words make the runs bold or italic.
        bool bold = false;
        bool italic = false;
    };

    RichTextFaceCache();
    ~RichTextFaceCache();

    RichTextFaceCache(const RichTextFaceCache &) = delete;
    RichTextFaceCache &operator=(const RichTextFaceCache &) = delete;

    // The face of name, quoted or not (see RichTextStyle::cssFontFamily()),
    // worked out now unless it was before.
    Face face(const QString &name, bool quoted);
    // The face without any cache.
    static Face faceOf(const QString &name, bool quoted);

private:
    QMutex m_mutex;
    QHash<QString, Face> m_faces[2];
};
