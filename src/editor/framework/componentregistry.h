#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class HyperLink;
class QMetaObject;
class QObject;
class QSize;
class QWebPage;
class QWidget;
class WysiwygDataGeneric;
class WysiwygInspectorSheet;
class XmlMapping;
struct ComponentFamily;

// The page component families as the editor knows them. Each family declares
// itself once (ComponentFamily, in its own folder) and the program's list of
// families registers the declarations in a fixed order when it starts: the
// stored classes a family brings, its kinds with the entry of each in the
// insertion menu, its editor object and its inspector pages in their order,
// and what the editor's own pages and its scene ask of its kinds. The editor
// names no family: the scene, the view and the inspector ask the registry.
// Once the program runs it is only read.
class ComponentRegistry
{
public:
    // The sections of the insertion menu, in the menu's order; a separator
    // follows each one that shows an entry.
    enum class InsertionSection {
        // The page's own content: pictures, texts, colour zones, buttons,
        // photo albums, menus, template frames.
        Content = 0,
        // What visitors work with: the site search, the market place, the
        // contact forms, maps.
        Interactive = 1,
        // The pages of the shop (offered in the development layout).
        Shop = 2,
        // Sounds, videos and Flash movies.
        Media = 3,
        // Pieces of bare markup: anchors, frames showing other pages, HTML
        // code.
        Markup = 4,
    };

    // A kind's entry in the insertion menu.
    struct Insertion
    {
        // Entries by ascending rank within their section.
        InsertionSection section = InsertionSection::Content;
        int rank = 0;
        // Offered only in the development layout.
        bool developmentOnly = false;
        // In the submenu of older components instead of a section.
        bool older = false;
        // Also in the shop's own menu.
        bool shopMenu = false;
        // The data class the scene creates by this type name (the kind's);
        // it makes its own editor object.
        QString dataClass;
        // The entry's icon (a file or resource path) and its name: the
        // translation of nameSource in the context nameContext.
        QString icon;
        const char *nameContext = nullptr;
        const char *nameSource = nullptr;

        // The entry's name in the interface language, nameSource where it
        // has no translation.
        QString name() const;
        // The same, but the data class marked as untranslated where the
        // name is the untranslated key "Component Name".
        QString displayName() const;
    };

    // An entry of section, at rank within it.
    static Insertion entry(InsertionSection section, int rank)
    {
        Insertion insertion;
        insertion.section = section;
        insertion.rank = rank;
        return insertion;
    }
    // The same, offered only in the development layout.
    static Insertion developmentEntry(InsertionSection section, int rank)
    {
        Insertion insertion = entry(section, rank);
        insertion.developmentOnly = true;
        return insertion;
    }
    // An entry of the older components' submenu, at rank within it.
    static Insertion olderEntry(int rank)
    {
        Insertion insertion;
        insertion.rank = rank;
        insertion.older = true;
        return insertion;
    }

    // What the link page edits for one component.
    struct LinkBinding
    {
        HyperLink *link = nullptr;
        // The link kinds the page offers; negative leaves them as they are.
        int linkOptions = -1;
        // The page shows its note on market cards, and a link to the blog
        // leads to defaultBlogId.
        bool marketCardNote = false;
        QString defaultBlogId;
    };

    using SheetFactory = WysiwygInspectorSheet *(*)(QWidget *parent);
    using LinkBinder = LinkBinding (*)(WysiwygDataGeneric *data);
    // The picture a component's size follows and the width of its border;
    // false for data of another kind.
    using PictureReader = bool (*)(const WysiwygDataGeneric *data, QString *imageName,
                                   int *borderWidth);
    // The name a component offers to links (a frame to open in, an anchor
    // to lead to); false for data of another kind.
    using TargetName = bool (*)(const XmlMapping *component, QString *name);
    using StandIn = std::unique_ptr<XmlMapping> (*)();
    // A component showing a text dropped or pasted on the page, in language.
    using TextComponent = std::unique_ptr<WysiwygDataGeneric> (*)(const QString &language,
                                                                 const QString &text);
    // A component showing a site image (its stored name) at size.
    using PictureComponent = std::unique_ptr<WysiwygDataGeneric> (*)(const QString &imageName,
                                                                    const QSize &size);
    // Gives page the connection its component of dataClass renders through;
    // false when the kind is not one of the connection's.
    using RenderingConnection = bool (*)(const QString &dataClass, QWebPage *page);

    // One page of the inspector, by its class.
    struct InspectorPage
    {
        const QMetaObject *type = nullptr;
        SheetFactory create = nullptr;
        // Made and shown only in the development layout.
        bool developmentOnly = false;
        // Shown only while the component is edited in place.
        bool inPlaceEditing = false;

        QString className() const;
    };

    template <class Sheet>
    static WysiwygInspectorSheet *createSheet(QWidget *parent)
    {
        return new Sheet(parent);
    }
    template <class Sheet>
    static InspectorPage page()
    {
        return {&Sheet::staticMetaObject, &createSheet<Sheet>, false, false};
    }
    template <class Sheet>
    static InspectorPage developmentPage()
    {
        return {&Sheet::staticMetaObject, &createSheet<Sheet>, true, false};
    }
    template <class Sheet>
    static InspectorPage inPlaceEditingPage()
    {
        return {&Sheet::staticMetaObject, &createSheet<Sheet>, false, true};
    }

    // What the background page offers a kind's components.
    struct BackgroundOffer
    {
        // A picture or a plain background besides the border and shadow.
        bool fill = true;
        bool opacity = false;
    };

    // One kind of component: its data class, its editor object, its pages in
    // the order of the inspector's tool bar, and what the editor asks of it.
    struct Kind
    {
        QString dataClass;
        // The class of the editor object its data makes.
        const QMetaObject *module = nullptr;
        // Its entry in the insertion menu (whose data class is the kind's).
        Insertion insertion;
        QList<InspectorPage> pages;
        LinkBinder link = nullptr;
        // Its size follows its picture.
        PictureReader picture = nullptr;
        TargetName frameTarget = nullptr;
        TargetName anchor = nullptr;
        BackgroundOffer background;
        // A page, with its templates, holds one component of the kind at
        // most.
        bool onePerPage = false;
        // The family that registered the kind (set by the registry).
        QString family;
    };

    // A kind of Data, whose editor object is a Module, with its entry in the
    // insertion menu and its pages. The entry's icon is the picture of the
    // components' icons named after Data, its name the translation of
    // "Component Name" in the context of Module; a declaration may set
    // others.
    template <class Data, class Module>
    static Kind kindOf(const Insertion &insertion, const QList<InspectorPage> &pages)
    {
        Kind kind;
        kind.dataClass = Data::registeredName;
        kind.module = &Module::staticMetaObject;
        kind.insertion = insertion;
        if (kind.insertion.icon.isEmpty())
            kind.insertion.icon = defaultIcon(kind.dataClass);
        if (!kind.insertion.nameContext)
            kind.insertion.nameContext = Module::staticMetaObject.className();
        if (!kind.insertion.nameSource)
            kind.insertion.nameSource = DefaultNameSource;
        kind.pages = pages;
        return kind;
    }
    static const char DefaultNameSource[];
    static QString defaultIcon(const QString &dataClass);

    static ComponentRegistry &instance();

    ComponentRegistry(const ComponentRegistry &) = delete;
    ComponentRegistry &operator=(const ComponentRegistry &) = delete;

    // Registers every part of family: its stored classes with XmlMapping,
    // what the site model asks of its kinds with ComponentKinds, the rest
    // here. Refuses the whole family, registering nothing, when it was
    // registered before, when one of its names is taken already (a class, a
    // kind, a stand-in, a page class made by another factory, a script
    // group, a kind's groups or search item, a place or a name in the
    // insertion menu; the message names the family that holds it), when a kind
    // or an entry names a class nobody registers, or when it brings the
    // dropped-text or dropped-picture component a second time; error then
    // names the family and what is wrong. So is a family whose kind names an
    // icon that is not there (a kind without one declares an empty icon), or
    // a script group no one declares (for a kind's groups, or for the head
    // or ready code of a group that is not the family's own), or a library
    // file that libraryFolder() does not hold (but those its group says the
    // installation does not ship).
    bool registerFamily(const ComponentFamily &family, QString *error);

    // The installation's library folder, in which registerFamily() looks for
    // the families' script files; by default where the site's library files
    // are read from (LibrariesResource::fileResourcesFolder()), relative to
    // the current folder. Set before the families are registered.
    void setLibraryFolder(const QString &folder);
    QString libraryFolder() const { return m_libraryFolder; }

    // The registered families' names, in the order of their registration.
    QStringList familyNames() const;
    // Null for a data class of no registered kind.
    const Kind *kind(const QString &dataClass) const;
    // The same, and where dataClass is unknown, error says so.
    const Kind *kind(const QString &dataClass, QString *error) const;
    // The kind whose editor object is of module's own class; null for none.
    const Kind *kindOfModule(const QObject *module) const;

    // The entries of the insertion menu: the sections' entries by section
    // and rank, then the older components by rank.
    QList<Insertion> insertions() const;
    // The pages of the kind of dataClass in their order, leaving out those
    // of the development layout outside it; empty for an unknown kind.
    QList<InspectorPage> inspectorPages(const QString &dataClass, bool development) const;
    // The class names of every page of the kind, those of the development
    // layout too (the inspector makes them only there), and those of
    // in-place editing only when inPlaceEditing.
    QStringList inspectorPageNames(const QString &dataClass, bool inPlaceEditing) const;
    static QStringList inspectorPageNames(const Kind *kind, bool inPlaceEditing);
    // The bindings of every kind whose editor object module is, in the
    // order of the kinds' registration.
    QList<LinkBinding> linkBindings(const QObject *module, WysiwygDataGeneric *data) const;
    // Whether module is the editor object of a kind whose size follows its
    // picture.
    bool isPictureSized(const QObject *module) const;
    bool readPicture(const WysiwygDataGeneric *data, QString *imageName, int *borderWidth) const;
    // The name a component of a registered kind offers; false otherwise.
    bool frameTarget(const XmlMapping *component, QString *name) const;
    bool anchor(const XmlMapping *component, QString *name) const;
    // Null when no family stands in for typeName.
    std::unique_ptr<XmlMapping> createStandIn(const QString &typeName) const;
    // Null when no family registered one.
    std::unique_ptr<WysiwygDataGeneric> createTextComponent(const QString &language,
                                                            const QString &text) const;
    std::unique_ptr<WysiwygDataGeneric> createPictureComponent(const QString &imageName,
                                                               const QSize &size) const;
    // Whether a registered connection took the page of a component of
    // dataClass.
    bool connectRendering(const QString &dataClass, QWebPage *page) const;
    // What the background page offers the editor object module; the
    // default offer for a module of no registered kind.
    BackgroundOffer backgroundOffer(const QObject *module) const;
    // The registered kinds in the order of their registration.
    const std::vector<Kind> &kinds() const { return m_kinds; }

private:
    struct StandInEntry
    {
        QString typeName;
        StandIn create = nullptr;
    };

    ComponentRegistry();

    // Empty when family may be registered, else why not.
    QString refusal(const ComponentFamily &family) const;
    // What is wrong with a part of family, empty when nothing is; classes
    // gathers the family's stored classes for the other parts.
    static QString storedClassFault(const ComponentFamily &family, QSet<QString> *classes);
    QString kindFault(const ComponentFamily &family, const QSet<QString> &classes) const;
    QString answerFault(const ComponentFamily &family, const QSet<QString> &classes) const;
    QString placeFault(const ComponentFamily &family) const;
    // What is wrong with the script groups family brings (groups gathers
    // their names), then with the groups it names for its kinds and codes.
    QString scriptGroupFault(const ComponentFamily &family, QSet<QString> *groups) const;
    static QString scriptUseFault(const ComponentFamily &family, const QSet<QString> &groups,
                                  const QSet<QString> &classes);
    // Whether name is the site's own group, one of groups or one registered
    // before.
    static bool isKnownGroup(const QSet<QString> &groups, const QString &name);
    // Whether className is one of classes or registered before.
    static bool isKnownClass(const QSet<QString> &classes, const QString &className);
    const InspectorPage *pageNamed(const QString &className) const;

    QString m_libraryFolder;
    QStringList m_families;
    std::vector<Kind> m_kinds;
    std::vector<StandInEntry> m_standIns;
    TextComponent m_textComponent = nullptr;
    PictureComponent m_pictureComponent = nullptr;
    std::vector<RenderingConnection> m_renderingConnections;
};
