#pragma once

#include "shop/installer/prestashopcountrytotimezone.h"
#include "shop/installer/prestashopsteppage.h"

#include <QObject>
#include <QString>

#include <memory>

class PrestaShopCountryModel;
class PrestaShopLanguageModel;
class PrestaShopTimeZoneModel;
namespace Ui {
class PrestaShopStepConfiguration;
}

// The installer page on which the user enters what a new shop needs: its
// administrator, locale, database and name. Choosing a language chooses its
// country, and choosing a country its time zone. The settings page fills the
// page from its stored record and reads it back field by field.
class PrestaShopStepConfiguration : public PrestaShopStepPage
{
    Q_OBJECT

public:
    // In the order of the stored installation settings.
    enum Field {
        FieldDbEngine = 0,
        FieldDbTablePrefix,
        FieldShopName,
        FieldShopActivity,
        FieldFirstName,
        FieldLastName,
        FieldAdminPassword,
        FieldLanguage,
        FieldCountry,
        FieldTimeZone,
        FieldEmail,
    };
    Q_ENUM(Field)

    explicit PrestaShopStepConfiguration(QWidget *parent = nullptr);
    ~PrestaShopStepConfiguration() override;

    // The field's value: texts trimmed (the password as typed), the code of
    // a list's current item, the engine's shown name. Null for an unknown field.
    QString value(Field field) const;
    // Text fields take the value as it is; lists and the engine select the
    // item with exactly that code or name, and none without one.
    void setValue(Field field, const QString &value);
    // The row of the language with exactly that code; -1 without one.
    int languageIndex(const QString &code) const;
    // One "* <label> <value>" line per field; the password is masked.
    QString summary() const;

    // The object name of the field's widget.
    static QString fieldWidgetName(Field field);
    // The field's widget among page's descendants when it is a T; null otherwise.
    template<typename T>
    static T fieldWidget(QObject *page, Field field)
    {
        return page ? page->findChild<T>(fieldWidgetName(field)) : nullptr;
    }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cbPrestaLanguage_currentIndexChanged(int index);
    void on_cbPrestaShopCountry_currentIndexChanged(int index);
    void on_cbPrestaShopTimeZone_currentIndexChanged(int index);
    void on_pbInstall_clicked();

private:
    std::unique_ptr<Ui::PrestaShopStepConfiguration> ui;
    PrestaShopLanguageModel *mLanguages = nullptr;
    PrestaShopCountryModel *mCountries = nullptr;
    PrestaShopTimeZoneModel *mTimeZones = nullptr;
    PrestaShopCountryToTimeZone mCountryToTimeZone;
};
