#pragma once

// The translation files the interface reads for the language in use: the
// program's own texts and the toolkit's, those the translation editor saved
// before the installed ones, and the messages of the generated pages.
class InterfaceTranslations
{
public:
    // Installs the translations of the current language, offers every
    // language translated, installed or saved, and keeps the choice in the
    // application's settings.
    static void install();
};
