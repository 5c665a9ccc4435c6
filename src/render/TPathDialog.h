#pragma once
// The folder browser: PathName is the folder it opens at and, after Browse answered true, the
// chosen one. Writing StatusText, PathName or EnableOk while it is open applies at once.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFileDialog;
class QLabel;

enum class TPathOption {
    poBrowseForComputer = 1,
    poBrowseForPrinter = 2,
    poDontGoBelowDomain = 4,
    poReturnFsAncestors = 8,
    poReturnOnlyFsDirs = 16,
    poStatusText = 32,
};
using TPathOptions = unsigned;
constexpr TPathOptions operator|(TPathOption a, TPathOption b) { return unsigned(a) | unsigned(b); }
constexpr bool enthaelt(TPathOptions o, TPathOption p) { return (o & unsigned(p)) != 0; }

class TPathDialog : public QObject {
    Q_OBJECT
public:
    explicit TPathDialog(QObject *owner = nullptr);
    ~TPathDialog() override;

    QString Title;
    TPathOptions Options = 0;
    std::function<void(QObject *sender)> OnInit;
    std::function<void(QObject *sender)> OnSelChanged;

    const QString &StatusText() const { return m_statustext; }
    virtual void SetStatusText(const QString &t);
    const QString &PathName() const { return m_pathname; }
    virtual void SetPathName(const QString &p);
    bool EnableOk() const { return m_enableok; }
    virtual void SetEnableOk(bool b);

    // True when a folder was chosen (then in PathName); false on cancel, PathName unchanged.
    virtual bool Browse();

    // The open browser, nullptr when none is shown.
    QFileDialog *browser() const;
    // The status line is shown (the option or a text).
    bool statuszeileaktiv() const;

private:
    void ersteanzeige();
    void okschalten();

    QString m_statustext;
    QString m_pathname;
    bool m_enableok = true;
    bool m_initialisiert = false;
    QPointer<QFileDialog> m_dialog;
    QLabel *m_statuszeile = nullptr;
};
