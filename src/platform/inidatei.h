#pragma once
// Stands in for the window system's ini files: sections of key=value lines, names compared
// without regard to case, code page 1252 on disk, CR LF written and either line end read.
// Lines the program does not touch (comments, keys of other sections) are written back
// byte for byte, so a file shared with other versions keeps what it holds.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace zd {

// How writeBool spells true: "1" (the usual ini form) or "-1" (where a group stores it so).
enum class WahrForm { Eins, MinusEins };

class IniDatei {
public:
    // Reads the file when it exists; a missing or unreadable file reads as empty. With
    // sofortSchreiben each write goes to disk at once, as the window system does; without it
    // writes collect in memory until speichern() (for groups that write many keys).
    explicit IniDatei(const QString &dateiname, bool sofortSchreiben = true);
    // Writes changes not yet on disk (a failure here is only logged: call speichern()).
    ~IniDatei();
    IniDatei(const IniDatei &) = delete;
    IniDatei &operator=(const IniDatei &) = delete;

    const QString &dateiname() const { return m_dateiname; }
    // False when the file existed but could not be read.
    bool gelesen() const { return m_gelesen; }

    // The value as written, surrounding blanks and one pair of enclosing quotes removed.
    QString readString(const QString &section, const QString &key, const QString &vorgabe = {}) const;
    // Decimal or hex ("$1F", "0x1F") 32-bit integer; anything else gives vorgabe.
    int readInteger(const QString &section, const QString &key, int vorgabe) const;
    // True for any non-zero integer; a value that is no integer gives vorgabe.
    bool readBool(const QString &section, const QString &key, bool vorgabe) const;
    // "." or "," as decimal separator; anything else (also empty, inf, nan) gives vorgabe.
    double readFloat(const QString &section, const QString &key, double vorgabe) const;

    // Each write says whether it got to disk (collecting: always true until speichern());
    // a failure also stays visible in schreibfehler() until the object is gone.
    bool writeString(const QString &section, const QString &key, const QString &wert);
    bool writeInteger(const QString &section, const QString &key, int wert);
    bool writeBool(const QString &section, const QString &key, bool wert, WahrForm form = WahrForm::Eins);
    // 15 significant digits, the shortest text that reads back the same double where possible.
    bool writeFloat(const QString &section, const QString &key, double wert);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Key names of the section in file order.
    QStringList readSection(const QString &section) const;
    QStringList readSections() const;
    // "key=value" per key, values as readString gives them.
    QStringList readSectionValues(const QString &section) const;
    bool eraseSection(const QString &section);
    bool deleteKey(const QString &section, const QString &key);

    // Writes the whole file; false (and schreibfehler()) when that failed.
    bool speichern();

    // Separator writeFloat uses; "." unless a caller asks for the system's.
    void setDezimaltrenner(QChar c) { m_trenner = c; }
    bool schreibfehler() const { return m_schreibfehler; }

    // Decodes an integer the way readInteger does; false when text is no integer.
    static bool textAlsInteger(const QString &text, int &wert);
    static bool textAlsFloat(const QString &text, double &wert);
    static QString floatAlsText(double wert, QChar trenner = QLatin1Char('.'));

private:
    struct Zeile {
        QByteArray roh;   // the line as on disk, without line end
        QString schluessel; // case-folded key; empty for comments and other lines
        int wertBeginn = -1; // byte offset of the value in roh
    };
    struct Abschnitt {
        QByteArray kopf;  // "[name]" line as on disk; empty for the lines before any section
        QString name;     // case-folded
        std::vector<Zeile> zeilen;
        QHash<QString, int> index; // first line of each key
        void indexNeu();
    };

    void parsen(const QByteArray &daten);
    const Abschnitt *finden(const QString &section) const;
    Abschnitt *finden(const QString &section);
    const Zeile *zeileFinden(const QString &section, const QString &key) const;
    bool geaendert();

    QString m_dateiname;
    std::vector<Abschnitt> m_abschnitte;
    QHash<QString, int> m_index; // first section of each name
    QChar m_trenner = QLatin1Char('.');
    bool m_gelesen = true;
    bool m_sofort = true;
    bool m_offen = false; // changes not yet on disk
    bool m_schreibfehler = false;
};

} // namespace zd
