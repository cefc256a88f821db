#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Which files of a generation run only protected pages show, so that the
// gate keeps them: the run's output folder is read for the documents of the
// protected pages and for every other page, style sheet or script that
// might name a file.
class ProtectedFileRule
{
public:
    // outputFolder ends with "/".
    explicit ProtectedFileRule(const QString &outputFolder);

    // The protected pages: their documents behind the gate and their own
    // files (which show the password form).
    void setProtectedPages(const QStringList &contentFiles, const QStringList &pageFiles);
    // What the run recorded while it wrote protected pages, and while it
    // wrote anything else.
    void setRecordedFiles(const QSet<QString> &protectedPageFiles, const QSet<QString> &otherFiles);
    // The images offered to the run, by published name.
    void setImages(const QSet<QString> &images);

    // Of the generated files (in the order of the list), those only
    // protected pages show.
    QStringList protectedFiles(const QStringList &generatedFiles) const;

private:
    QString text(const QString &name) const;

    QString m_outputFolder;
    QStringList m_contentFiles;
    QSet<QString> m_pageFiles;
    QSet<QString> m_protectedPageFiles;
    QSet<QString> m_otherFiles;
    QSet<QString> m_images;
};
