#pragma once

#include <QString>
#include <QTemporaryDir>

// An installation of the program for a test, in a folder of its own: its
// "datas/" holds the build's installation data (TestPaths::DatasDir), linked
// entry by entry, with the data a family of the tests carries laid over it
// (what the build copied of the family's folder, QUILLORA_TEST_FAMILY_DATAS;
// see tests/CMakeLists.txt). The program reads its data relative to the
// current folder: the installation is the current folder while the object
// lives. The folders the family's data shares with the build's are folders
// of the installation's own, which a test may add files to.
class TestInstallation
{
public:
    explicit TestInstallation(const QString &familyDatas = QString());
    ~TestInstallation();
    TestInstallation(const TestInstallation &) = delete;
    TestInstallation &operator=(const TestInstallation &) = delete;

    // False when the installation could not be laid out.
    bool isValid() const { return m_valid; }
    QString path() const { return m_folder.path(); }
    // The folder of the site's library files, ending with "/".
    QString libraryFolder() const;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    bool m_valid = false;
};
