// A password on the command line: the tools warn once, take it out of their own argument
// bytes, which any user of the machine reads in /proc while they run, and never show it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QUrl>

#include "BaseTemporaire.h"
#include "ProgrammesEssai.h"

namespace {

using essai::Avertissements;

// A server that takes connections on a Unix socket and never answers: the client library
// waits in the middle of its connection while the test looks at the process.
class ServeurMuet {
  public:
    ServeurMuet() {
        EXPECT_TRUE(serveur_.listen(dossier_.filePath(QStringLiteral(".s.PGSQL.5999"))));
    }

    QString dossier() const { return dossier_.path(); }

    // Waits for the connection of a client.
    bool Attendre() {
        if (!serveur_.waitForNewConnection(30000)) {
            return false;
        }
        client_ = serveur_.nextPendingConnection();
        return true;
    }

    // Closes the client's connection: it then ends its run.
    void Fermer() { client_->abort(); }

  private:
    QTemporaryDir dossier_;
    QLocalServer serveur_;
    QLocalSocket* client_ = nullptr;
};

// A text that holds the zero bytes between arguments.
template <std::size_t N>
QByteArray Octets(const char (&texte)[N]) {
    return QByteArray(texte, N - 1);
}

// The process's arguments as other users see them.
QByteArray LigneDeCommande(const QProcess& programme) {
    QFile fichier(QStringLiteral("/proc/%1/cmdline").arg(programme.processId()));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    return fichier.readAll();
}

class MotsDePasseSurFichier : public ::testing::Test {
  protected:
    void SetUp() override {
        // The server only waits; the test cluster adds nothing to it.
        if (LieuEssai().surServeur()) {
            GTEST_SKIP() << "sans le serveur d'essai seulement";
        }
    }

    // Runs the program until it connects, and returns what /proc showed of its arguments
    // then; the run itself is in `execution`.
    QByteArray Pendant(const QString& chemin, const QStringList& arguments) {
        QProcess programme;
        essai::Preparer(programme);
        programme.start(chemin, arguments);
        EXPECT_TRUE(programme.waitForStarted());
        QByteArray vue;
        // Read while the program still waits on its connection: once closed, it may end
        // before /proc is read, and an ended process shows no arguments at all.
        if (serveur.Attendre()) {
            vue = LigneDeCommande(programme);
            serveur.Fermer();
        } else {
            ADD_FAILURE() << "aucune connexion";
        }
        execution = essai::Fin(programme);
        return vue;
    }

    ServeurMuet serveur;
    essai::Execution execution;
    const QString uri = "postgresql://lecteur:" + QString::fromLatin1(UriSecret) + "@" +
                        QUrl::toPercentEncoding(serveur.dossier()) + ":5999/bureau";
    const QString motsCles = "host=" + serveur.dossier() +
                             " port=5999 dbname=bureau user=lecteur password='" +
                             QString::fromLatin1(MotsClesSecret) + "'";
    static constexpr const char* UriSecret = "Pass%2Fword-Un";
    static constexpr const char* MotsClesSecret = "Mot de passe deux";
};

TEST_F(MotsDePasseSurFichier, TheDatabaseToolWarnsOnceAndNoUserReadsThemWhileItRuns) {
    const QByteArray vue = Pendant(QStringLiteral(ARDOINE_DB_PROGRAMME), {"copy", uri, motsCles});
    EXPECT_FALSE(vue.contains(UriSecret)) << vue.toStdString();
    EXPECT_FALSE(vue.contains(MotsClesSecret)) << vue.toStdString();
    EXPECT_TRUE(vue.contains(Octets("\0copy\0postgresql://lecteur:**************@")));
    EXPECT_TRUE(vue.contains(Octets(" user=lecteur password=*******************\0")));

    EXPECT_EQ(execution.code, 1);
    EXPECT_EQ(Avertissements(execution.erreurs), 1) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.erreurs.contains(
        "erreur : Connexion à la base « postgresql://lecteur:*****@" +
        QUrl::toPercentEncoding(serveur.dossier()) +
        ":5999/bureau » impossible : le serveur a fermé la connexion sans répondre."))
        << execution.erreurs.toStdString();
    EXPECT_FALSE(execution.erreurs.contains(UriSecret));
}

TEST_F(MotsDePasseSurFichier, TheDemoHostWarnsOnceAndNoUserReadsThemWhileItRuns) {
    const QByteArray vue =
        Pendant(QStringLiteral(ARDOINE_DEMO), {"explique", "--db=" + motsCles, "--entite", "041",
                                               "--mois", "2026-12", "--aide", "00185"});
    EXPECT_FALSE(vue.contains(MotsClesSecret)) << vue.toStdString();
    EXPECT_TRUE(vue.contains(Octets("\0--db=host=")));
    EXPECT_TRUE(vue.contains(Octets(" user=lecteur password=*******************\0--entite\0")));

    EXPECT_EQ(execution.code, 2);
    EXPECT_EQ(Avertissements(execution.erreurs), 1) << execution.erreurs.toStdString();
    EXPECT_TRUE(execution.erreurs.contains("« host=" + serveur.dossier() +
                                           " port=5999 dbname=bureau user=lecteur password=***** "
                                           "» impossible : le serveur a fermé la connexion"))
        << execution.erreurs.toStdString();
    EXPECT_FALSE(execution.erreurs.contains(MotsClesSecret));
}

// Names the client library cannot read, or reads otherwise than meant: neither the tools'
// messages nor the library's text in them show any part of the password.
TEST_F(MotsDePasseSurFichier, HostileNamesShowNoPartOfTheirPasswordInEitherTool) {
    const QStringList noms{
        "postgresql://lecteur:Secret/Mot@De@%2Fnulle-part:1/bureau",
        "postgresql://lecteur:Secret%zzMot@%2Fnulle-part:1/bureau",
        "postgresql://lecteur:Secret?Mot#De@%2Fnulle-part:1/bureau",
        "postgresql://%2Fnulle-part:1/bureau?pass%77ord=SecretMotDe",
        R"(host=/nulle-part port=1 dbname=bureau password='Secret\'Mot De)",
        R"(host=/nulle-part port=1 dbname=bureau password=Secret\ Mot\ De)",
    };
    for (const QString& nom : noms) {
        for (const essai::Execution& execution :
             {essai::Db({"read", nom, "A", "K"}),
              essai::Demo({"explique", "--db", nom, "--entite", "041", "--mois", "2026-12",
                           "--aide", "00185"})}) {
            EXPECT_NE(execution.code, 0);
            EXPECT_EQ(Avertissements(execution.erreurs), 1) << nom.toStdString();
            EXPECT_TRUE(execution.erreurs.contains("impossible : "))
                << execution.erreurs.toStdString();
            for (const char* morceau : {"Secret", "Mot", "De"}) {
                EXPECT_FALSE(execution.erreurs.contains(QLatin1String(morceau)))
                    << nom.toStdString() << "\n"
                    << execution.erreurs.toStdString();
            }
        }
    }
}

// A tool run in `dossier` with LigneAuDemarrage.cpp preloaded: its error stream starts with
// what /proc showed of its arguments when the libraries it links started. Every server it
// might try by default is absent.
essai::Execution LancerVu(const QString& dossier, const QString& chemin,
                          const QStringList& arguments) {
    QProcess programme;
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    essai::Preparer(programme, {{"LD_PRELOAD", ARDOINE_LIGNE_AU_DEMARRAGE},
                                // A sanitizer's runtime accepts another library loaded before it.
                                {"ASAN_OPTIONS",
                                 asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0"},
                                {"PGHOST", "/nulle-part"}});
    programme.setWorkingDirectory(dossier);
    programme.start(chemin, arguments);
    EXPECT_TRUE(programme.waitForStarted());
    return essai::Fin(programme);
}

// Every spelling of a password: masked in the argument bytes before any library the tools
// link has started, never shown, never the name of a file. A server address misspelled is
// the command line's mistake, not a file's name.
TEST(SecretsAuDemarrageSurFichier, EverySpellingIsMaskedBeforeTheLibrariesStartAndNoneMakesAFile) {
    struct Cas {
        const char* nom;
        int codeCreation;
    };
    const Cas cas[] = {
        {"postgresql://lecteur:SecretUn@%2Fnulle-part:1/bureau", 1},
        {"postgresql://lecteur:SecretDeux", 1},
        {"dbname=bureau password=SecretTrois SecretQuatre", 1},
        {"sslmode=disable password=SecretCinq", 1},
        {"POSTGRESQL://lecteur:SecretSix@serveur/bureau", 2},
        {"postgresql:/lecteur:SecretSept@serveur/bureau", 2},
    };
    QTemporaryDir dossier;
    for (const Cas& c : cas) {
        const QString nom = QString::fromUtf8(c.nom);
        const essai::Execution creation =
            LancerVu(dossier.path(), QStringLiteral(ARDOINE_DB_PROGRAMME), {"create", nom});
        const essai::Execution explication = LancerVu(
            dossier.path(), QStringLiteral(ARDOINE_DEMO),
            {"explique", "--db", nom, "--entite", "041", "--mois", "2026-12", "--aide", "00185"});
        EXPECT_EQ(creation.code, c.codeCreation) << creation.erreurs.toStdString();
        EXPECT_EQ(explication.code, 2) << explication.erreurs.toStdString();
        for (const essai::Execution& execution : {creation, explication}) {
            EXPECT_TRUE(execution.erreurs.startsWith("ligne au démarrage : "))
                << execution.erreurs.toStdString();
            EXPECT_FALSE((execution.sortie + execution.erreurs).contains("Secret"))
                << execution.erreurs.toStdString();
            EXPECT_EQ(Avertissements(execution.erreurs), 1) << execution.erreurs.toStdString();
        }
        if (c.codeCreation == 2) {
            EXPECT_TRUE(creation.erreurs.contains(" » n'est ni un fichier ni un serveur : "))
                << creation.erreurs.toStdString();
        }
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList())
            << nom.toStdString();
    }
}

}  // namespace
