#include "render/TPathDialog.h"

#include "platform/dialoge.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Reports the browser's first showing, as the system's browser sends its initialisation.
class Anzeigefilter : public QObject {
public:
    Anzeigefilter(QObject *eltern, std::function<void()> f) : QObject(eltern), m_f(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && m_f) {
            auto f = std::move(m_f);
            m_f = nullptr;
            f();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

TPathDialog::TPathDialog(QObject *owner) : QObject(owner) {}

TPathDialog::~TPathDialog() = default;

QFileDialog *TPathDialog::browser() const { return m_dialog.data(); }

bool TPathDialog::statuszeileaktiv() const
{
    return enthaelt(Options, TPathOption::poStatusText) || !m_statustext.isEmpty();
}

void TPathDialog::SetStatusText(const QString &t)
{
    m_statustext = t;
    if (m_dialog && m_statuszeile)
        m_statuszeile->setText(t);
}

void TPathDialog::SetPathName(const QString &p)
{
    m_pathname = p;
    if (m_dialog && !p.isEmpty())
        m_dialog->setDirectory(p);
}

void TPathDialog::SetEnableOk(bool b)
{
    m_enableok = b;
    if (m_dialog)
        okschalten();
}

void TPathDialog::okschalten()
{
    if (auto *k = m_dialog->findChild<QDialogButtonBox *>())
        for (QAbstractButton *b : k->buttons())
            if (k->buttonRole(b) == QDialogButtonBox::AcceptRole)
                b->setEnabled(m_enableok);
}

void TPathDialog::ersteanzeige()
{
    if (m_initialisiert || !m_dialog)
        return;
    m_initialisiert = true;
    if (!m_pathname.isEmpty())
        m_dialog->setDirectory(m_pathname);
    if (m_statuszeile && !m_statustext.isEmpty())
        m_statuszeile->setText(m_statustext);
    okschalten();
    if (OnInit)
        OnInit(this);
}

bool TPathDialog::Browse()
{
    QWidget *eltern = qobject_cast<QWidget *>(parent());
    QFileDialog dialog(eltern ? eltern : zd::dialogEltern(), Title);
    dialog.setObjectName(QStringLiteral("PathDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, enthaelt(Options, TPathOption::poReturnOnlyFsDirs));
    dialog.setDirectory(m_pathname.isEmpty() ? QDir::homePath() : m_pathname);
    m_statuszeile = nullptr;
    if (statuszeileaktiv()) {
        m_statuszeile = new QLabel(&dialog);
        m_statuszeile->setObjectName(QStringLiteral("statustext"));
        if (auto *g = qobject_cast<QGridLayout *>(dialog.layout()))
            g->addWidget(m_statuszeile, g->rowCount(), 0, 1, g->columnCount());
    }
    m_dialog = &dialog;
    m_initialisiert = false;
    dialog.installEventFilter(new Anzeigefilter(&dialog, [this] { ersteanzeige(); }));
    // Entering a folder selects it as much as picking it in the list.
    auto gewechselt = [this](const QString &pfad) {
        if (!OnSelChanged || pfad.isEmpty() || pfad == m_pathname)
            return;
        m_pathname = pfad;
        OnSelChanged(this);
    };
    connect(&dialog, &QFileDialog::currentChanged, this, gewechselt);
    connect(&dialog, &QFileDialog::directoryEntered, this, gewechselt);
    const QString vorher = m_pathname;
    const int ergebnis = zd::formzeigen(dialog);
    const QStringList gewaehlt = dialog.selectedFiles();
    m_dialog = nullptr;
    m_statuszeile = nullptr;
    if (ergebnis != QDialog::Accepted || gewaehlt.isEmpty()) {
        m_pathname = vorher;
        return false;
    }
    m_pathname = gewaehlt.first();
    return true;
}
