// What the server store adds: one way to name a database, copies between stores, a role that
// may only read, and a connection the server drops in the middle of a read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "BaseTemporaire.h"
#include "FluxEnPause.h"
#include "mvdb/NomBase.h"
#include "mvdb/TheClient.h"
#include "mvdb/postgres/Postgres.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const char* const Donnees =
    "{\"file\":\"ACCORD\",\"id\":\"00001001\",\"record\":[\"041\",\"\",\"\",\"\",\"19845\","
    "\"21700\"]}\n"
    "{\"file\":\"ACCORD\",\"id\":\"00001002\",\"record\":[\"042\",\"\",\"\",\"\",\"19845\","
    "[\"21700\",\"21731\"]]}\n"
    "{\"file\":\"ACCORD\",\"id\":\"00002001\",\"record\":[\"041\",\"\",\"\",\"\",\"\",\"\"]}\n"
    "{\"file\":\"ACCORD\",\"id\":\"10\",\"record\":[\"\\u00e9t\\u00e9\"]}\n"
    "{\"file\":\"ACCORD\",\"id\":\"9\",\"record\":[\"\\u00e9\"]}\n"
    "{\"file\":\"DICT ACCORD\",\"id\":\"DateFinAccord\",\"record\":[\"D\",\"6\",\"\",\"\",\"R\"]}"
    "\n";

mvdb::Base baseDe(const std::string& nom, const std::string& lignes) {
    auto base = mvdb::Base::creer(nom);
    std::istringstream flux(lignes);
    base.importer(flux);
    base.declarerIndex("ACCORD", "DateFinAccord");
    return base;
}

std::string exportDe(const mvdb::Base& base) {
    std::ostringstream flux;
    base.exporter(flux);
    return flux.str();
}

const char* const PhraseIndexee =
    "SSELECT ACCORD AVEC DateFinAccord >= \"21700\" AND AVEC DateFinAccord <= \"21731\" "
    "PAR DateFinAccord";

// The copy's path goes through the database the tests run on: a server database when they
// run against the server, another file otherwise.
TEST(Copie, FileToTheTestStoreAndBackGivesAnIdenticalExportIndexesIncluded) {
    const LieuEssai fichiers(true);
    const LieuEssai essai;
    mvdb::Base depart = baseDe(fichiers.nom("depart.db"), Donnees);
    const std::string milieu = essai.nom("milieu");
    const std::string retour = fichiers.nom("retour.db");
    {
        auto creee = mvdb::Base::creer(milieu);
        depart.copierDans(creee);
    }
    auto copie = mvdb::Base::ouvrir(milieu, mvdb::Mode::LectureSeule);
    {
        auto creee = mvdb::Base::creer(retour);
        copie.copierDans(creee);
    }
    auto arrivee = mvdb::Base::ouvrir(retour, mvdb::Mode::LectureSeule);
    EXPECT_EQ(exportDe(arrivee), exportDe(depart));
    EXPECT_EQ(exportDe(copie), exportDe(depart));
    for (mvdb::Base* base : {&copie, &arrivee}) {
        EXPECT_EQ(base->index("ACCORD"), std::vector<std::string>{"DateFinAccord"});
        EXPECT_EQ(cles(*base, PhraseIndexee), (std::vector<std::string>{"00001001", "00001002"}));
        // Byte order of keys, numbers compared as numbers in key clauses.
        EXPECT_EQ(cles(*base, "SSELECT ACCORD"),
                  (std::vector<std::string>{"00001001", "00001002", "00002001", "10", "9"}));
        EXPECT_EQ(cles(*base, "SSELECT ACCORD AVEC 0 >= \"9\" AND AVEC 0 <= \"1001\""),
                  (std::vector<std::string>{"00001001", "10", "9"}));
        EXPECT_EQ(cles(*base, "SSELECT ACCORD AVEC 6 = \"\""),
                  (std::vector<std::string>{"00002001", "10", "9"}));
    }
}

TEST(Copie, RefusesADestinationThatIsNotEmpty) {
    BaseTemporaire source;
    BaseTemporaire destination;
    source.importer(Donnees);
    destination.importer(Donnees);
    EXPECT_EQ(erreurDe([&] { source.base().copierDans(destination.base()); }).numero(),
              dba::ErrArgument);
}

// On both stores: the second import waits for the first to end, then runs whole.
TEST(ImportsSimultanes, TwoImportsAtOnceRunOneAfterTheOther) {
    BaseTemporaire base;
    base.importer(ligneJson("A", "K", std::vector<std::string>{"0"}));
    auto premiere = mvdb::Base::ouvrir(base.chemin(), mvdb::Mode::LectureEcriture);
    auto seconde = mvdb::Base::ouvrir(base.chemin(), mvdb::Mode::LectureEcriture);
    std::thread autre;
    std::atomic<bool> secondeFinie = false;
    dba::Erreur erreurSeconde(0, "aucune erreur");
    const auto ligne = [](const char* cle, const char* valeur) {
        return ligneJson("A", cle, std::vector<std::string>{valeur});
    };
    FluxEnPause flux({ligne("K", "1"), ligne("P", "1")}, 1, [&] {
        autre = std::thread([&] {
            std::istringstream lignes(ligne("K", "2") + ligne("S", "2"));
            erreurSeconde = erreurDe([&] { seconde.importer(lignes); });
            secondeFinie = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(secondeFinie) << "la seconde importation n'a pas attendu la première";
    });
    std::istream entree(&flux);
    premiere.importer(entree);
    autre.join();
    EXPECT_EQ(erreurSeconde.numero(), 0u) << erreurSeconde.texte();
    EXPECT_EQ(lisible(base.base().selectionner("SSELECT A", "0 1")), "K,2 | P,1 | S,2");
}

std::string nomServeur(const BaseTemporaire& base) {
    const std::string& chemin = base.chemin();
    return chemin.substr(chemin.rfind("dbname=") + 7);
}

// The name of the test cluster's socket folder, as the connection strings give it.
std::string dossierServeur(const BaseTemporaire& base) {
    const std::string& chemin = base.chemin();
    const std::size_t debut = chemin.find("host=") + 5;
    return chemin.substr(debut, chemin.find(' ', debut) - debut);
}

const char* const MotDePasseJuste = "Juste/Mot@De?Passe";

// Refusals of the server come with their state code, and the library's own failures with a
// text: each is told in French, naming the database without its password.
TEST(SurServeur, ConnectionFailuresAreToldInFrenchWithoutThePassword) {
    BaseTemporaire base;
    if (!base.surServeur()) {
        GTEST_SKIP() << "sur le serveur seulement";
    }
    // The test cluster asks the members of mot_de_passe_exige for their password.
    const std::string role = "mdp_" + nomServeur(base);
    base.lieu().administrer(nomServeur(base),
                            "CREATE ROLE " + role + " LOGIN PASSWORD '" + MotDePasseJuste +
                                "' IN ROLE mot_de_passe_exige; GRANT USAGE ON SCHEMA mvdb TO " +
                                role + "; GRANT SELECT ON ALL TABLES IN SCHEMA mvdb TO " + role);
    const std::string dossier = dossierServeur(base);
    const std::string avecRole = base.chemin() + " user=" + role;
    EXPECT_NO_THROW(dba::TheClient(avecRole + " password='" + MotDePasseJuste + "'"));
    struct Cas {
        std::string nom;
        const char* cause;
    };
    const Cas cas[] = {
        {avecRole + " password=Faux/Mot@De?Passe", "le mot de passe est refusé pour ce rôle"},
        {"postgresql://" + role + ":Faux%2FMot%40De%3FPasse@/" + nomServeur(base) +
             "?host=" + dossier + "&port=5439",
         "le mot de passe est refusé pour ce rôle"},
        {avecRole,
         "le serveur demande un mot de passe et aucun n'est donné (voir ~/.pgpass, PGPASSFILE ou "
         "un fichier de service)"},
        {base.chemin() + " user=role_absent password=Faux",
         "le serveur refuse ce rôle : il n'existe pas, ou le serveur ne l'admet pas depuis ce "
         "poste ou sans connexion chiffrée (SSL)"},
        {"host=" + dossier + " port=5439 user=postgres dbname=base_absente password=Faux",
         "cette base n'existe pas sur le serveur"},
        {"host=" + dossier + " port=1 user=postgres dbname=x password=Faux",
         "aucun serveur n'accepte de connexion sur ce socket et ce port (serveur arrêté, ou autre "
         "dossier ou port)"},
        {"host=127.0.0.1 port=1 user=postgres dbname=x password=Faux",
         "aucun serveur n'accepte de connexion à cette adresse et sur ce port (serveur arrêté, ou "
         "autre hôte ou port)"},
        {"host=serveur-absent.invalid user=postgres dbname=x password=Faux",
         "le nom du serveur est inconnu"},
        {"postgresql://u:Faux%zz@serveur/x",
         "la désignation de la base de serveur est mal formée [invalid percent-encoded token: "
         "\"*****\"]"},
    };
    for (const Cas& c : cas) {
        const dba::Erreur erreur = erreurDe([&] { dba::TheClient client(c.nom); });
        EXPECT_EQ(erreur.numero(), dba::ErrStockage) << c.nom;
        EXPECT_EQ(erreur.texte(), "Connexion à la base « " + mvdb::nomAffichable(c.nom) +
                                      " » impossible : " + c.cause + ".");
        EXPECT_THAT(erreur.texte(), Not(HasSubstr("Faux")));
    }
}

// A role is told by name what its grants forbid: with SELECT alone it reads everything and is
// refused an import; without read on every table it is refused when it opens the database,
// whatever it opens it for; whose read is taken away while it works, when it next reads.
TEST(SurServeur, ARoleIsToldByNameWhatItsGrantsForbid) {
    BaseTemporaire base;
    if (!base.surServeur()) {
        GTEST_SKIP() << "sur le serveur seulement";
    }
    base.importer(Donnees);
    const std::string nom = nomServeur(base);
    const std::string role = "lecteur_" + nom;
    const std::string sansDroits = "sans_droits_" + nom;
    const std::string sansEnregistrements = "sans_enreg_" + nom;
    base.lieu().administrer(
        nom, "CREATE ROLE " + role + " LOGIN; CREATE ROLE " + sansDroits + " LOGIN; CREATE ROLE " +
                 sansEnregistrements + " LOGIN; GRANT USAGE ON SCHEMA mvdb TO " + role + ", " +
                 sansEnregistrements + "; GRANT SELECT ON ALL TABLES IN SCHEMA mvdb TO " + role +
                 "; GRANT SELECT ON mvdb.version, mvdb.fichier TO " + sansEnregistrements);
    const std::string lecteur = base.chemin() + " user=" + role;
    dba::TheClient client(lecteur);
    EXPECT_EQ(client.base()->OuvrirFichier("ACCORD")->LireEnreg("9")(1), "é");
    auto lecture = mvdb::Base::ouvrir(lecteur, mvdb::Mode::LectureSeule);
    EXPECT_EQ(cles(lecture, PhraseIndexee), (std::vector<std::string>{"00001001", "00001002"}));
    EXPECT_EQ(exportDe(lecture), base.exporter());

    auto ecriture = mvdb::Base::ouvrir(lecteur, mvdb::Mode::LectureEcriture);
    std::istringstream lignes(Donnees);
    const dba::Erreur erreur = erreurDe([&] { ecriture.importer(lignes); });
    EXPECT_EQ(erreur.numero(), dba::ErrStockage);
    EXPECT_THAT(erreur.texte(), HasSubstr("« " + role + " » n'a que le droit de lire"));

    for (const std::string& refuse : {sansDroits, sansEnregistrements}) {
        const std::string avecRole = base.chemin() + " user=" + refuse;
        const std::string refus = "Lecture refusée : le rôle « " + refuse +
                                  " » n'a pas le droit de lire les données de la base « " +
                                  mvdb::nomAffichable(avecRole) +
                                  " » ; l'administrateur du serveur doit lui accorder la lecture "
                                  "de son schéma mvdb.";
        EXPECT_EQ(erreurDe([&] { dba::TheClient ouvert(avecRole); }).texte(), refus);
        EXPECT_EQ(
            erreurDe([&] { mvdb::Base::ouvrir(avecRole, mvdb::Mode::LectureEcriture); }).texte(),
            refus);
    }

    base.lieu().administrer(nom, "REVOKE SELECT ON mvdb.enreg FROM " + role);
    const dba::Erreur retiree = erreurDe([&] { lecture.lire("ACCORD", "10"); });
    EXPECT_EQ(retiree.numero(), dba::ErrStockage);
    EXPECT_THAT(retiree.texte(), HasSubstr("impossible : le rôle « " + role +
                                           " » n'a pas sur les tables de la base les droits que "
                                           "demande cette opération."));
}

TEST(SurServeur, AReadViewCutByTheServerFailsInFrenchAndTheNextReadConnectsAgain) {
    BaseTemporaire base;
    if (!base.surServeur()) {
        GTEST_SKIP() << "sur le serveur seulement";
    }
    base.importer(Donnees);
    dba::TheClient client(base.chemin());
    const auto fichier = client.base()->OuvrirFichier("ACCORD");
    {
        const auto vue = client.base()->FigerLecture();
        EXPECT_EQ(fichier->LireEnreg("9")(1), "é");
        base.lieu().administrer(
            nomServeur(base),
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
            "WHERE datname = current_database() AND state LIKE 'idle in transaction%'");
        // Another record: what the view read already it keeps. The lost connection is no
        // missing record either for the print run's read.
        dba::Enregistrement lu;
        const dba::Erreur erreur = erreurDe([&] { fichier->ChercherEnreg("10", lu); });
        EXPECT_EQ(erreur.numero(), dba::ErrStockage);
        EXPECT_THAT(erreur.texte(), HasSubstr("la connexion au serveur a été perdue"));
        EXPECT_TRUE(lu.elements().empty());
    }
    EXPECT_EQ(fichier->LireEnreg("9")(1), "é");
}

// A grouped read sent ahead runs on the server while the client works. Whatever is asked
// meanwhile waits for it and keeps its answer for later; its failure shows at once; and one
// given up leaves the connection as it was.
TEST(SurServeur, AStatementSentAheadKeepsItsAnswerAndItsFailureShowsAtTheNextStatement) {
    BaseTemporaire base;
    if (!base.surServeur()) {
        GTEST_SKIP() << "sur le serveur seulement";
    }
    using P = mvdb::ParametrePg;
    mvdb::ConnexionPg connexion(base.chemin(), "essai");
    const auto nombre = [&](const std::string& sql) {
        return connexion.executer(sql).entier(0, 0);
    };
    connexion.commander("BEGIN");
    connexion.envoyer("double", "SELECT $1::bigint * 2", {P::entier(21)});
    EXPECT_EQ(nombre("SELECT 5::bigint"), 5);
    connexion.envoyer("double", "SELECT $1::bigint * 2", {P::entier(50)});
    EXPECT_EQ(connexion.reponseEnvoyee().entier(0, 0), 42);
    EXPECT_EQ(connexion.reponseEnvoyee().entier(0, 0), 100);

    connexion.envoyer("division", "SELECT 1 / $1::bigint", {P::entier(0)});
    const dba::Erreur erreur = erreurDe([&] { nombre("SELECT 6::bigint"); });
    EXPECT_EQ(erreur.numero(), dba::ErrStockage);
    EXPECT_THAT(erreur.texte(), HasSubstr("Accès à la base « essai » impossible"));
    EXPECT_THAT(erreur.texte(), HasSubstr("(code 22012)"));
    connexion.commander("ROLLBACK");

    connexion.envoyer("double", "SELECT $1::bigint * 2", {P::entier(1)});
    connexion.oublierEnvois();
    connexion.envoyer("double", "SELECT $1::bigint * 2", {P::entier(2)});
    EXPECT_EQ(nombre("SELECT 7::bigint"), 7);
    connexion.oublierEnvois();
    EXPECT_EQ(nombre("SELECT 8::bigint"), 8);
    connexion.envoyer("double", "SELECT $1::bigint * 2", {P::entier(3)});
    EXPECT_EQ(connexion.reponseEnvoyee().entier(0, 0), 6);
}

// The server's indexes hold values of about 2,700 bytes at most; a file holds any. The server
// refuses a longer indexed value in French, says so, and keeps nothing of the import (a longer
// key: the tools' tests).
TEST(SurServeur, AnIndexedValueBeyondTheServersLimitIsRefusedInFrenchAndNothingIsKept) {
    BaseTemporaire base;
    if (!base.surServeur()) {
        GTEST_SKIP() << "sur le serveur seulement";
    }
    base.importer(ligneJson("A", "K", std::vector<std::string>{"court"}));
    base.base().declarerIndex("A", "1");
    std::istringstream lignes(ligneJson("A", "L", std::vector<std::string>{"x"}) +
                              ligneJson("A", "M", std::vector<std::string>{texteAuHasard(3000)}));
    const dba::Erreur erreur = erreurDe([&] { base.base().importer(lignes); });
    EXPECT_EQ(erreur.numero(), dba::ErrStockage);
    EXPECT_THAT(erreur.texte(), HasSubstr("une valeur indexée dépasse la taille que le serveur"));
    EXPECT_EQ(lisible(base.base().selectionner("SSELECT A", "0 1")), "K,court");
}

}  // namespace
