#pragma once
// The per-user registry in place of the window system's: keys given as backslash paths
// below the user's root ("Zendrix\\Fenster"), names and values below them, compared without
// regard to case. Kept in an ini file in the user's config folder; tests point it elsewhere.
#include <QString>
#include <QList>
#include <QStringList>
#include <memory>
#include <utility>

class QSettings;

namespace zd {

class Registrierung {
public:
    // The store in datei; empty: standardDatei().
    explicit Registrierung(const QString &datei = {});
    ~Registrierung();
    Registrierung(const Registrierung &) = delete;
    Registrierung &operator=(const Registrierung &) = delete;

    // "<config folder>/Zendrix/registrierung.ini" unless set (tests use a temporary file).
    static QString standardDatei();
    static void setStandardDatei(const QString &datei);

    // Until released, the changes to the standard store stay in memory, where every
    // Registrierung of it reads them, and reach the disk with the release: the start writes its
    // first values without waiting for the disk. Holding twice holds once; releasing what is
    // not held does nothing.
    static void zurueckhalten();
    static void freigeben();

    bool keyExists(const QString &key) const;
    bool valueExists(const QString &key, const QString &name) const;
    QString readString(const QString &key, const QString &name, const QString &vorgabe = {}) const;
    // A value that is no integer gives vorgabe.
    int readInteger(const QString &key, const QString &name, int vorgabe) const;
    bool readBool(const QString &key, const QString &name, bool vorgabe) const;
    QStringList valueNames(const QString &key) const;
    QStringList keyNames(const QString &key) const;

    // Each change is written at once; false when it could not be stored.
    bool writeString(const QString &key, const QString &name, const QString &wert);
    // Several names of one key, written together at once.
    bool writeStrings(const QString &key, const QList<std::pair<QString, QString>> &werte);
    bool writeInteger(const QString &key, const QString &name, int wert);
    bool writeBool(const QString &key, const QString &name, bool wert);
    bool deleteValue(const QString &key, const QString &name);
    bool deleteKey(const QString &key);

private:
    QString gruppe(const QString &key) const;
    QString eintrag(const QString &key, const QString &name) const;
    bool speichern();
    std::shared_ptr<QSettings> m_s;
};

} // namespace zd
