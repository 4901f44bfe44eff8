#include "Zugang.h"

#include "Ansage.h"
#include "Label3D.h"
#include "Panel3D.h"
#include "ProgBar.h"
#include "TextZeichnen.h"
#include "VeskButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegularExpression>

namespace {

// A control whose name comes from what it shows, unless the program named it itself.
class TBenannterZugang : public QAccessibleWidget {
public:
    TBenannterZugang(QWidget* widget, QAccessible::Role rolle) : QAccessibleWidget(widget, rolle) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Angezeigter_Name();
        return QAccessibleWidget::text(art);
    }

protected:
    virtual QString Angezeigter_Name() const = 0;
};

// The skinned button: named by its caption, described by its hint (its tooltip, Qt's default);
// the size switch is checkable. Pressing it through the interface clicks it as Space does, which a
// disabled button ignores.
class TKnopfzugang : public TBenannterZugang {
public:
    explicit TKnopfzugang(TCustomVeskButton* knopf) : TBenannterZugang(knopf, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        if (Knopf().ButtTyp() == TButtTyp::Schalter) {
            zustand.checkable = true;
            zustand.checked = Knopf().Down();
        }
        return zustand;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString& aktion) override
    {
        if (aktion != pressAction()) {
            QAccessibleWidget::doAction(aktion);
            return;
        }
        Knopf().Klicken();
    }

private:
    TCustomVeskButton& Knopf() const { return *static_cast<TCustomVeskButton*>(widget()); }
    QString Angezeigter_Name() const override { return Ohne_Praefix(Knopf().Caption()); }
};

// Whether the control shows its caption's ampersands as an underline: the label as it is set, the
// panel never.
bool Mit_Praefix(const TCustomLabel3D& label) { return label.ShowAccelChar(); }
bool Mit_Praefix(const TPanel3D&) { return false; }

// The 3D label (static text) and panel (a pane), both named by the text they show.
template <typename TControl>
class TTextzugang : public TBenannterZugang {
public:
    TTextzugang(TControl* control, QAccessible::Role rolle) : TBenannterZugang(control, rolle) {}

private:
    QString Angezeigter_Name() const override
    {
        const auto& control = *static_cast<const TControl*>(widget());
        return Gelesener_Text(control.Text().Zeilen(), control.Caption(), Mit_Praefix(control));
    }
};

// The progress bar with its value; the player cannot move it.
class TFortschrittszugang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TFortschrittszugang(TProgBar* balken) : QAccessibleWidget(balken, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QVariant currentValue() const override { return Balken().Position(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Balken().Max(); }
    QVariant minimumValue() const override { return Balken().Min(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    const TProgBar& Balken() const { return *static_cast<const TProgBar*>(widget()); }
};

QAccessibleInterface* Zugang_Anlegen(const QString&, QObject* objekt)
{
    if (auto* knopf = qobject_cast<TCustomVeskButton*>(objekt))
        return new TKnopfzugang(knopf);
    if (auto* label = qobject_cast<TCustomLabel3D*>(objekt))
        return new TTextzugang<TCustomLabel3D>(label, QAccessible::StaticText);
    if (auto* panel = qobject_cast<TPanel3D*>(objekt))
        return new TTextzugang<TPanel3D>(panel, QAccessible::Pane);
    if (auto* balken = qobject_cast<TProgBar*>(objekt))
        return new TFortschrittszugang(balken);
    return nullptr;
}

} // namespace

void Zugang_Einrichten() { QAccessible::installFactory(&Zugang_Anlegen); }

void Namensaenderung_Melden(QObject* control)
{
    QAccessibleEvent ereignis(control, QAccessible::NameChanged);
    Ansagen(ereignis);
}

QString Gelesener_Text(const QStringList& zeilen, const QString& caption, bool mitPraefix)
{
    // Empty lines only space the text out.
    if (!zeilen.isEmpty())
        return zeilen.filter(QRegularExpression(QStringLiteral("."))).join(u'\n');
    return mitPraefix ? Ohne_Praefix(caption) : caption;
}
