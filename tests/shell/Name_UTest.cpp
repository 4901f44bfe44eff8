#include "Name_U.h"

#include "Modal.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class TSchliessen { Knopf, Enter, Schliessfeld };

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
        dialog.E_Name->clear();
        Bei_Modal<TFName>([&](TFName& offen) {
            QTest::keyClicks(offen.E_Name, "Anna Ähm");
            Schliessen(offen, fall.Wie);
        });
        EXPECT_EQ(dialog.exec(), fall.Ergebnis) << int(fall.Wie);
        EXPECT_EQ(dialog.E_Name->text(), QString("Anna Ähm")) << int(fall.Wie);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(TFName, AScreenReaderReadsTheQuestionAsTheFieldsLabel)
{
    TFName dialog;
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
        QTest::keyClick(offen.E_Name, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(TFName, TakesALongNameWhole)
{
    TFName dialog;
    const QString lang(40000, QLatin1Char('x'));
    dialog.E_Name->setText(lang);
    EXPECT_EQ(dialog.E_Name->text(), lang);
}

} // namespace
