// Qt's own texts in German whatever the user's language: the shortcut names of the pop-up menu,
// the standard buttons and the context menu of an edit.
#include "Uebersetzung.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills the edit before building its menu, then keeps each action's text up to the first tab, so
// the shortcut shown after it is dropped; separators carry no text and are skipped, and the menu
// is deleted on return.
QStringList Kontextmenue(QLineEdit& feld)
{
    feld.setText(QStringLiteral("Anna"));
    const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* aktion : menue->actions())
        if (!aktion->isSeparator())
            texte << aktion->text().section('\t', 0, 0);
    return texte;
}

TEST(UebersetzungTest, QtsOwnTextsAreGermanUnderAnEnglishLocale)
{
    // The default locale is saved and restored at the end, so that later tests keep it. Under an
    // English locale, German texts can only come from Qt_Texte_Deutsch.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Qt_Texte_Deutsch();

    const struct {
        QKeyCombination Taste;
        const char* Text;
    } kuerzel[] = {
        {Qt::CTRL | Qt::Key_N, "Strg+N"}, {Qt::CTRL | Qt::Key_Z, "Strg+Z"}, {Qt::SHIFT | Qt::Key_F1, "Umschalt+F1"}};
    for (const auto& fall : kuerzel)
        EXPECT_EQ(QKeySequence(fall.Taste).toString(QKeySequence::NativeText), QString::fromUtf8(fall.Text));

    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Close)->text(), QStringLiteral("Schließen"));

    QLineEdit feld;
    const QStringList menue = Kontextmenue(feld);
    EXPECT_TRUE(menue.contains(QStringLiteral("&Rückgängig"))) << menue.join(", ").toStdString();
    EXPECT_TRUE(menue.contains(QStringLiteral("Alles auswählen"))) << menue.join(", ").toStdString();
    QLocale::setDefault(vorher);
}

} // namespace
