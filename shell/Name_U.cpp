#include "Name_U.h"

#include "Dialogteile.h"
#include "Label3D.h"
#include "Punktedatei.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

// The form was laid out for an outer size of 323 x 132 with a classic frame (4-pixel sizing
// border, 19-pixel caption); the window manager draws its own frame around this client area.
constexpr QSize Clientgroesse(315, 105);

// Refuses a change of the field as a whole when it brings a character the high-score file cannot
// hold, so that the field tells of it (QLineEdit::inputRejected) and no name is changed unseen.
class TNamenspruefer : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& eingabe, int&) const override
    {
        return std::all_of(eingabe.cbegin(), eingabe.cend(), TPunkte::Zeichen_Speicherbar) ? Acceptable : Invalid;
    }
};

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
    E_Name->setMaxLength(int(TPunkte::Namenslaenge));
    E_Name->setValidator(new TNamenspruefer(E_Name));
    // Qt labels a field only by a QLabel buddy; the question is a 3D label.
    E_Name->setAccessibleName(L_Frage->Caption());

    // Below the field, beside the button, where the dialog is empty.
    L_Hinweis = new TLabel3D(this);
    L_Hinweis->SetAutoSize(false);
    L_Hinweis->setGeometry(8, 66, 207, 34);
    L_Hinweis->setFont(Schrift(QStringLiteral("Arial"), 12, false));
    L_Hinweis->SetWordWrap(true);
    L_Hinweis->hide();
    connect(E_Name, &QLineEdit::inputRejected, this, &TFName::Hinweis_Zeigen);
    E_Name->installEventFilter(this);

    B_Uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    B_Uebernehmen->setGeometry(223, 72, 81, 25);
    B_Uebernehmen->setDefault(true);
    connect(B_Uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
}

void TFName::Name_Vorschlagen(const QString& name)
{
    E_Name->setText(name);
    E_Name->selectAll();
    L_Hinweis->hide();
}

void TFName::Hinweis_Zeigen()
{
    // A full field refuses every further character, also one the file could hold.
    L_Hinweis->SetCaption(E_Name->text().size() >= E_Name->maxLength()
                              ? QStringLiteral("Ein Name hat höchstens 21 Zeichen.")
                              : QStringLiteral("Dieses Zeichen kann die Bestenliste nicht speichern."));
    L_Hinweis->show();
}

bool TFName::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every key hides the hint before the field takes it; a key the field refuses shows it again.
    // A paste cut to the field's length changes the text and is refused both.
    if (objekt == E_Name && ereignis->type() == QEvent::KeyPress)
        L_Hinweis->hide();
    return QDialog::eventFilter(objekt, ereignis);
}

void TFName::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog takes Escape for a cancel button, which this dialog does not have.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(ereignis);
}
