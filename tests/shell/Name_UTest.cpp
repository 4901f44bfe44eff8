/*
 * Tests the name dialog TFName, shown at the end of a game. One group of tests drives it modally:
 * `Bei_Modal` is set up before `exec`, because `exec` blocks until the dialog closes, and its
 * lambda does the player's part while the dialog is open. Another group shows the dialog and feeds
 * its field directly, by typed keys or by pasting, and checks which input the field keeps and
 * which hint the label `L_Hinweis` shows. Further tests check the names a screen reader hears,
 * that Escape leaves the dialog open, and that an offered name starts selected.
 */
#include "Name_U.h"

#include "Label3D.h"
#include "Modal.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class TSchliessen { Knopf, Enter, Schliessfeld };

// Performs one of the three ways of closing on an open dialog; the test at the next line expects
// the button and Enter to give Accepted and `close()` to give Rejected.
void Schliessen(TFName& dialog, TSchliessen wie)
{
    switch (wie) {
    case TSchliessen::Knopf:
        QTest::mouseClick(dialog.B_Uebernehmen, Qt::LeftButton);
        break;
    case TSchliessen::Enter:
        QTest::keyClick(dialog.E_Name, Qt::Key_Return);
        break;
    case TSchliessen::Schliessfeld:
        dialog.close();
        break;
    }
}

TEST(TFName, EveryWayOfClosingClosesAndKeepsTheText)
{
    const struct {
        TSchliessen Wie;
        int Ergebnis;
    } faelle[] = {{TSchliessen::Knopf, QDialog::Accepted},
                  {TSchliessen::Enter, QDialog::Accepted},
                  {TSchliessen::Schliessfeld, QDialog::Rejected}};
    TFName dialog;
    for (const auto& fall : faelle) {
        // The same dialog serves every case, so without clearing, the typed text would pile up,
        // e.g. "Anna ÄhmAnna Ähm" in the second case.
        dialog.E_Name->clear();
        Bei_Modal<TFName>([&](TFName& offen) {
            QTest::keyClicks(offen.E_Name, "Anna Ähm");
            Schliessen(offen, fall.Wie);
        });
        EXPECT_EQ(dialog.exec(), fall.Ergebnis) << int(fall.Wie);
        // The text survives even the Rejected case, where the dialog was closed through its close
        // box.
        EXPECT_EQ(dialog.E_Name->text(), QString("Anna Ähm")) << int(fall.Wie);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(TFName, AScreenReaderReadsTheQuestionAsTheFieldsLabel)
{
    TFName dialog;
    // The dialog's accessible name and the field's name are checked separately: the question is
    // read as the field's label, not as the window's title.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), QString("Name"));
    QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(dialog.E_Name);
    EXPECT_EQ(feld->role(), QAccessible::EditableText);
    EXPECT_EQ(feld->text(QAccessible::Name), QString("Geben Sie bitte Ihren Namen ein?"));
}

TEST(TFName, EscapeDoesNotClose)
{
    TFName dialog;
    Bei_Modal<TFName>([](TFName& offen) {
        QTest::keyClick(offen.E_Name, Qt::Key_Escape);
        EXPECT_TRUE(offen.isVisible());
        // Return ends the `exec` below; without it the test would wait forever on the open dialog.
        QTest::keyClick(offen.E_Name, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

enum class TWeg { Getippt, Eingefuegt };

// Typed character by character, also those that no key of QTest's table brings.
void Tippen(QWidget* feld, const QString& text)
{
    // Iterates UTF-16 code units, each sent as the text of a key event with `Key_unknown`. The
    // field then receives characters such as "Ł" or "中" that have no key code of their own.
    for (const QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
}

// Each case starts from the text `Vorher`, adds `Eingabe` by typing or pasting, and expects the
// resulting field text and hint. Typed input is judged key by key. For "Łukasz", the "Ł" is
// refused with a hint, the following "u" hides the hint, and "ukasz" remains. A paste is refused
// as a whole if any of its characters is refused, as with the tab in "Anna\tBerta". A paste that
// is too long is cut to 21 characters, with the length hint.
TEST(TFName, RefusesWhatTheHighScoreFileCannotHoldAndSaysWhy)
{
    const QString zeichen = QStringLiteral("Dieses Zeichen kann die Bestenliste nicht speichern.");
    const QString laenge = QStringLiteral("Ein Name hat höchstens 21 Zeichen.");
    const QString einundzwanzig(21, u'x');
    const struct {
        const char* Vorher;
        const char* Eingabe;
        TWeg Weg;
        QString Text;
        QString Hinweis; // empty: none shown
    } faelle[] = {
        {"", "Jürgen € ?", TWeg::Getippt, QStringLiteral("Jürgen € ?"), {}},
        {"", "Ł", TWeg::Getippt, {}, zeichen},
        {"", "Łukasz", TWeg::Getippt, QStringLiteral("ukasz"), {}}, // the next accepted key hides it
        {"Anna", "中", TWeg::Getippt, QStringLiteral("Anna"), zeichen},
        {"", "xxxxxxxxxxxxxxxxxxxxxy", TWeg::Getippt, einundzwanzig, laenge},
        {"", "Jürgen Größe", TWeg::Eingefuegt, QStringLiteral("Jürgen Größe"), {}},
        {"Anna ", "Łukasz", TWeg::Eingefuegt, QStringLiteral("Anna "), zeichen},
        {"", "Anna\tBerta", TWeg::Eingefuegt, {}, zeichen},
        {"", "xxxxxxxxxxxxxxxxxxxxxyyy", TWeg::Eingefuegt, einundzwanzig, laenge},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Eingabe);
        TFName dialog;
        // The hint's `isVisible` is only true inside a shown window, so the dialog must be exposed
        // before the checks.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.E_Name->setText(QString::fromUtf8(fall.Vorher));
        if (fall.Weg == TWeg::Getippt) {
            Tippen(dialog.E_Name, QString::fromUtf8(fall.Eingabe));
        } else {
            QApplication::clipboard()->setText(QString::fromUtf8(fall.Eingabe));
            QTest::keyClick(dialog.E_Name, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(dialog.E_Name->text(), fall.Text);
        // `Hinweis` is empty exactly when no hint may be visible.
        EXPECT_EQ(dialog.L_Hinweis->isVisible(), !fall.Hinweis.isEmpty());
        if (!fall.Hinweis.isEmpty()) {
            EXPECT_EQ(dialog.L_Hinweis->Caption(), fall.Hinweis);
        }
    }
}

TEST(TFName, TheOfferedNameIsSelectedSoThatTypingReplacesItAndEnterKeepsIt)
{
    const struct {
        const char* Getippt;
        const char* Name;
    } faelle[] = {{"", "Anna"}, {"Bert", "Bert"}};
    TFName dialog;
    for (const auto& fall : faelle) {
        dialog.Name_Vorschlagen(QStringLiteral("Anna"));
        QString ausgewaehlt;
        Bei_Modal<TFName>([&](TFName& offen) {
            // Taken before any typing, so it shows what the dialog offered, not what was typed
            // over it.
            ausgewaehlt = offen.E_Name->selectedText();
            QTest::keyClicks(offen.E_Name, QString::fromUtf8(fall.Getippt));
            QTest::keyClick(offen.E_Name, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(ausgewaehlt, QStringLiteral("Anna")) << fall.Getippt;
        // With nothing typed, Enter keeps "Anna". With "Bert" typed, the selected "Anna" is
        // replaced.
        EXPECT_EQ(dialog.E_Name->text(), QString::fromUtf8(fall.Name));
    }
}

} // namespace
