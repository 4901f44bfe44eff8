/*
 * Checks that the game's own controls (button, label, panel, progress bar) give screen readers the
 * right role, name, description, state, actions and value, and that they announce changes. The
 * fixture builds one shown window holding one control of each kind. It then installs a receiver
 * with Ansageempfaenger_Setzen that copies every announcement into Meldungen, and TearDown removes
 * that receiver again. Each case changes a control, reads it back through Qt's accessibility
 * interface obtained with Zugang_Zu, and counts the recorded announcements with Meldungen_An.
 */
#include "Zugang.h"

#include "Ansage.h"
#include "Label3D.h"
#include "Panel3D.h"
#include "ProgBar.h"
#include "VeskButton.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One announcement as a screen reader would get it.
struct TMeldung {
    QAccessible::Event Art;
    QObject* Objekt;
    QVariant Wert;
};

// A shown window holding one of each control; announcements are recorded from the start of a case.
class Zugang : public ::testing::Test {
protected:
    // The four controls are children of Fenster, so they are destroyed with the fixture and need
    // no delete.
    void SetUp() override
    {
        Fenster.setGeometry(100, 100, 400, 300);
        Knopf = new TVeskButton(&Fenster);
        Label = new TLabel3D(&Fenster);
        Label->move(0, 60);
        Panel = new TPanel3D(&Fenster);
        Panel->move(0, 100);
        Balken = new TProgBar(&Fenster);
        Balken->move(0, 200);
        Fenster.show();
        Fenster.activateWindow();
        // The case is aborted here if the window never becomes active, so no case runs against a
        // window that is not yet shown.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster));
        // The receiver is installed last, so announcements caused by creating and showing the
        // controls are not recorded; the exact counts the cases expect rely on this.
        Ansageempfaenger_Setzen([this](QAccessibleEvent& ereignis) { Mitschreiben(ereignis); });
    }

    // An empty receiver is set so that no announcement reaches this fixture's Mitschreiben once it
    // is destroyed.
    void TearDown() override { Ansageempfaenger_Setzen({}); }

    void Mitschreiben(QAccessibleEvent& ereignis)
    {
        QVariant wert;
        // Only value changes carry a value; for every other kind Wert stays an invalid QVariant.
        if (ereignis.type() == QAccessible::ValueChanged)
            wert = static_cast<QAccessibleValueChangeEvent&>(ereignis).value();
        Meldungen.push_back({ereignis.type(), ereignis.object(), wert});
    }

    // The announcements of one kind about one control.
    std::vector<TMeldung> Meldungen_An(QObject* objekt, QAccessible::Event art) const
    {
        std::vector<TMeldung> treffer;
        for (const TMeldung& meldung : Meldungen)
            if (meldung.Objekt == objekt && meldung.Art == art)
                treffer.push_back(meldung);
        return treffer;
    }

    // Static, so it can also be used for a widget outside the fixture, as the panel case does with
    // a panel that is not in the window.
    static QAccessibleInterface& Zugang_Zu(QWidget* widget)
    {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(zugang, nullptr);
        return *zugang;
    }

    QWidget Fenster;
    TVeskButton* Knopf = nullptr;
    TLabel3D* Label = nullptr;
    TPanel3D* Panel = nullptr;
    TProgBar* Balken = nullptr;
    std::vector<TMeldung> Meldungen;
};

TEST_F(Zugang, ButtonIsAPushButtonNamedByItsCaptionWithoutTheMnemonicMark)
{
    struct TFall {
        QString Caption;
        QString Name;
    };
    // Each pair is a caption and the name expected for it: a single "&" is dropped wherever it
    // stands, including at the end, and "&&" is read as one "&".
    const TFall faelle[] = {{QStringLiteral("&Neues Spiel"), QStringLiteral("Neues Spiel")},
                            {QStringLiteral("Punkte && Namen"), QStringLiteral("Punkte & Namen")},
                            {QStringLiteral("Ende&"), QStringLiteral("Ende")},
                            {QStringLiteral("Zu&rück"), QStringLiteral("Zurück")}};
    QAccessibleInterface& zugang = Zugang_Zu(Knopf);
    EXPECT_EQ(zugang.role(), QAccessible::Button);
    for (const TFall& fall : faelle) {
        // The same interface object is read again after each caption change, so the name is worked
        // out anew on each call.
        Knopf->SetCaption(fall.Caption);
        EXPECT_EQ(zugang.text(QAccessible::Name), fall.Name) << fall.Caption.toStdString();
    }
}

TEST_F(Zugang, ButtonIsDescribedByItsHintAndANameGivenByTheProgramWins)
{
    Knopf->SetCaption(QStringLiteral("\u261C"));
    Knopf->setToolTip(QStringLiteral("Nimmt den letzten Zug zurück"));
    // A name set by the program wins over the caption, while the tooltip becomes the description.
    Knopf->setAccessibleName(QStringLiteral("vorheriger Steinsatz"));
    QAccessibleInterface& zugang = Zugang_Zu(Knopf);
    EXPECT_EQ(zugang.text(QAccessible::Name), QStringLiteral("vorheriger Steinsatz"));
    EXPECT_EQ(zugang.text(QAccessible::Description), QStringLiteral("Nimmt den letzten Zug zurück"));
}

TEST_F(Zugang, CaptionChangeOfAButtonIsAnnounced)
{
    Knopf->SetCaption(QStringLiteral("&Tipp"));
    // Setting the same caption a second time is no change, so only one NameChanged is expected.
    Knopf->SetCaption(QStringLiteral("&Tipp"));
    EXPECT_EQ(Meldungen_An(Knopf, QAccessible::NameChanged).size(), 1U);
}

TEST_F(Zugang, PressActionClicksAnEnabledButtonOnly)
{
    // The spy counts the button's own Click signal, which is what the press action has to emit.
    QSignalSpy klicks(Knopf, &TVeskButton::Click);
    QAccessibleActionInterface* aktionen = Zugang_Zu(Knopf).actionInterface();
    ASSERT_NE(aktionen, nullptr);
    ASSERT_TRUE(aktionen->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // While the button is disabled, the press action must neither click it nor be reported as
    // possible; the state has to show disabled.
    Knopf->setEnabled(false);
    EXPECT_TRUE(Zugang_Zu(Knopf).state().disabled);
    aktionen->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(klicks.count(), 0);

    Knopf->setEnabled(true);
    EXPECT_FALSE(Zugang_Zu(Knopf).state().disabled);
    aktionen->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(klicks.count(), 1);
}

TEST_F(Zugang, ToggleIsCheckableAndAnnouncesItsDownState)
{
    EXPECT_FALSE(Zugang_Zu(Knopf).state().checkable);
    // Switching the button to a toggle makes it checkable; going down then makes it checked.
    Knopf->SetButtTyp(TButtTyp::Schalter);
    EXPECT_TRUE(Zugang_Zu(Knopf).state().checkable);
    EXPECT_FALSE(Zugang_Zu(Knopf).state().checked);
    Knopf->SetDown(true);
    EXPECT_TRUE(Zugang_Zu(Knopf).state().checked);
    // Exactly one StateChanged is expected across both the type switch and SetDown.
    EXPECT_EQ(Meldungen_An(Knopf, QAccessible::StateChanged).size(), 1U);
}

TEST_F(Zugang, LabelIsStaticTextReadAsItShowsIt)
{
    QAccessibleInterface& zugang = Zugang_Zu(Label);
    EXPECT_EQ(zugang.role(), QAccessible::StaticText);
    Label->SetCaption(QStringLiteral("&Punkte"));
    EXPECT_EQ(zugang.text(QAccessible::Name), QStringLiteral("Punkte"));
    // Without the underline the ampersand is shown, and read.
    Label->SetShowAccelChar(false);
    EXPECT_EQ(zugang.text(QAccessible::Name), QStringLiteral("&Punkte"));
    // Lines take the caption's place.
    Label->Text().Add(QStringLiteral("erste Zeile"));
    Label->Text().Add(QStringLiteral("zweite Zeile"));
    // Two lines replace the caption and are joined with a newline.
    EXPECT_EQ(zugang.text(QAccessible::Name), QStringLiteral("erste Zeile\nzweite Zeile"));
}

TEST_F(Zugang, LabelAnnouncesEachChangeOfItsCaption)
{
    Label->SetCaption(QStringLiteral("120"));
    Label->SetCaption(QStringLiteral("120"));
    // Three calls with two distinct values give two announcements; the repeated "120" gives none.
    Label->SetCaption(QStringLiteral("135"));
    EXPECT_EQ(Meldungen_An(Label, QAccessible::NameChanged).size(), 2U);
    EXPECT_EQ(Zugang_Zu(Label).text(QAccessible::Name), QStringLiteral("135"));
}

TEST_F(Zugang, PanelIsAPaneNamedByTheLinesItShows)
{
    // Until its window is made a panel shows its caption; then the caption is its first line.
    TPanel3D neu;
    neu.SetCaption(QStringLiteral("Über"));
    EXPECT_EQ(Zugang_Zu(&neu).text(QAccessible::Name), QStringLiteral("Über"));

    QAccessibleInterface& zugang = Zugang_Zu(Panel);
    EXPECT_EQ(zugang.role(), QAccessible::Pane);
    // The empty middle line is left out, so the name has two lines joined by a newline.
    Panel->SetText({QStringLiteral("Tavelin"), QString(), QStringLiteral("Wenn Sie dieses Programm benutzen, dann")});
    EXPECT_EQ(zugang.text(QAccessible::Name), QStringLiteral("Tavelin\nWenn Sie dieses Programm benutzen, dann"));
}

TEST_F(Zugang, ProgressBarGivesItsValueAndAnnouncesEachStep)
{
    QAccessibleInterface& zugang = Zugang_Zu(Balken);
    EXPECT_EQ(zugang.role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* wert = zugang.valueInterface();
    ASSERT_NE(wert, nullptr);
    Balken->SetMin(2);
    // With range 2..46 and position 17, the value interface must return those same three numbers.
    Balken->SetMax(46);
    Balken->SetPosition(17);
    EXPECT_EQ(wert->currentValue().toInt(), 17);
    EXPECT_EQ(wert->minimumValue().toInt(), 2);
    EXPECT_EQ(wert->maximumValue().toInt(), 46);
    // The player cannot move it.
    wert->setCurrentValue(30);
    // Setting the value through the interface leaves the position unchanged.
    EXPECT_EQ(Balken->Position(), 17);

    // The three setter calls together give exactly one ValueChanged, which carries the new
    // position 17.
    const auto meldungen = Meldungen_An(Balken, QAccessible::ValueChanged);
    ASSERT_EQ(meldungen.size(), 1U);
    EXPECT_EQ(meldungen[0].Wert.toInt(), 17);
}

TEST_F(Zugang, OtherWidgetsAreLeftToQt)
{
    // A plain Qt widget in the same window keeps Qt's standard role, so the game's interfaces
    // apply only to its own controls.
    auto* feld = new QLineEdit(&Fenster);
    EXPECT_EQ(Zugang_Zu(feld).role(), QAccessible::EditableText);
}

} // namespace
