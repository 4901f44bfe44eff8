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
// the size switch is checkable. Pressing it through the interface clicks it as Space does.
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

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& aktion) override
    {
        if (aktion != pressAction()) {
            QAccessibleWidget::doAction(aktion);
            return;
        }
        if (Knopf().isEnabled())
            Knopf().Klicken();
    }

private:
    TCustomVeskButton& Knopf() const { return *static_cast<TCustomVeskButton*>(widget()); }
    QString Angezeigter_Name() const override { return Ohne_Praefix(Knopf().Caption()); }
};

class TLabelzugang : public TBenannterZugang {
public:
    explicit TLabelzugang(TCustomLabel3D* label) : TBenannterZugang(label, QAccessible::StaticText) {}

private:
    QString Angezeigter_Name() const override
    {
        const auto& label = *static_cast<const TCustomLabel3D*>(widget());
        return Gelesener_Text(label.Text().Zeilen(), label.Caption(), label.ShowAccelChar());
    }
};

class TPanelzugang : public TBenannterZugang {
public:
    explicit TPanelzugang(TPanel3D* panel) : TBenannterZugang(panel, QAccessible::Pane) {}

private:
    QString Angezeigter_Name() const override
    {
        const auto& panel = *static_cast<const TPanel3D*>(widget());
        return Gelesener_Text(panel.Text().Zeilen(), panel.Caption(), false);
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
        return new TLabelzugang(label);
    if (auto* panel = qobject_cast<TPanel3D*>(objekt))
        return new TPanelzugang(panel);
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
