// A build without the server store: a server name is refused by the engine and by both tools,
// in French, with status 2 for the tools (the line's mistake), the password masked.
#include <gtest/gtest.h>

#include "BaseTemporaire.h"
#include "ProgrammesEssai.h"
#include "mvdb/Base.h"

namespace {

const QString Refus = QStringLiteral("ce programme a été construit sans le serveur PostgreSQL");

TEST(SansServeur, LeMoteurRefuseUnNomDeServeurEnLeDisant) {
    for (const std::string nom :
         {"postgresql://lecteur@serveur/ardoine", "host=serveur dbname=a"}) {
        const dba::Erreur ouverture =
            erreurDe([&] { mvdb::Base::ouvrir(nom, mvdb::Mode::LectureSeule); });
        EXPECT_EQ(ouverture.numero(), dba::ErrSansServeur) << nom;
        EXPECT_NE(ouverture.texte().find(Refus.toStdString()), std::string::npos);
        EXPECT_EQ(erreurDe([&] { mvdb::Base::creer(nom); }).numero(), dba::ErrSansServeur);
    }
}

TEST(SansServeur, LesOutilsRefusentUnNomDeServeurAvecLeStatut2) {
    const QString nom = QStringLiteral("postgresql://lecteur:secret@serveur/ardoine");
    const QList<essai::Execution> executions{
        essai::Db({QStringLiteral("read"), nom, QStringLiteral("ACCORD"), QStringLiteral("1")}),
        essai::Db({QStringLiteral("create"), nom}),
        essai::Demo({QStringLiteral("print"), QStringLiteral("--db"), nom,
                     QStringLiteral("--entite"), QStringLiteral("041"), QStringLiteral("--mois"),
                     QStringLiteral("2026-12"), QStringLiteral("--sortie"),
                     QStringLiteral("/dev/null.pdf")}),
    };
    for (const essai::Execution& execution : executions) {
        EXPECT_EQ(execution.code, 2) << execution.erreurs.toStdString();
        EXPECT_TRUE(execution.erreurs.contains(Refus)) << execution.erreurs.toStdString();
        EXPECT_TRUE(execution.erreurs.contains(QStringLiteral("postgresql://lecteur:")))
            << execution.erreurs.toStdString();
        EXPECT_FALSE(execution.erreurs.contains(QStringLiteral("secret")));
    }
}

// The help of each tool names only the databases the program takes.
TEST(SansServeur, LAideNeProposeQueDesFichiers) {
    const QList<essai::Execution> aides{
        essai::Db({QStringLiteral("read"), QStringLiteral("--help")}),
        essai::Db({QStringLiteral("create"), QStringLiteral("--help")}),
        essai::Db({QStringLiteral("copy"), QStringLiteral("--help")}),
        essai::Demo({QStringLiteral("--help")}),
    };
    for (const essai::Execution& aide : aides) {
        // The help is wrapped to the terminal: its words are compared, not its lines.
        const QString texte = (aide.sortie + aide.erreurs).simplified();
        EXPECT_EQ(aide.code, 0) << texte.toStdString();
        EXPECT_TRUE(texte.contains(Refus)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("postgresql://"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("d'un serveur"))) << texte.toStdString();
    }
}

}  // namespace
