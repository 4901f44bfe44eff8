#include "Name_U.h"

#include "Dialogteile.h"
#include "Label3D.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

// The form was laid out for an outer size of 323 x 132 with a classic frame (4-pixel sizing
// border, 19-pixel caption); the window manager draws its own frame around this client area.
constexpr QSize Clientgroesse(315, 105);

} // namespace

TFName::TFName(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Name"));
    Flaechenfarbe_Setzen(*this);
    resize(Clientgroesse);

    L_Frage = new TLabel3D(this);
    L_Frage->SetAutoSize(false);
    L_Frage->setGeometry(8, 16, 273, 17);
    L_Frage->setFont(Schrift(QStringLiteral("Arial"), 13, true));
    L_Frage->SetTextStyle(TTextStyle::taShadow);
    L_Frage->SetTextShadowColor(clHighlight);
    L_Frage->SetCaption(QStringLiteral("Geben Sie bitte Ihren Namen ein?"));

    E_Name = new QLineEdit(this);
    E_Name->setGeometry(8, 40, 297, 21);
    E_Name->setMaxLength(std::numeric_limits<int>::max());
    // Qt labels a field only by a QLabel buddy; the question is a 3D label.
    E_Name->setAccessibleName(L_Frage->Caption());

    B_Uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    B_Uebernehmen->setGeometry(223, 72, 81, 25);
    B_Uebernehmen->setDefault(true);
    connect(B_Uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
}

void TFName::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog takes Escape for a cancel button, which this dialog does not have.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(ereignis);
}
