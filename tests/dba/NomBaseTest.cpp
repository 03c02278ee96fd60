// How a database is named, and what messages show of the name: never its password, however
// it is written.
#include <gtest/gtest.h>

#include "BaseTemporaire.h"
#include "mvdb/MotDePasse.h"
#include "mvdb/NomBase.h"

namespace {

TEST(NomBase, APathIsAFileAUriOrKeywordsAServerAMisspelledAddressNeitherAndPasswordsNeverShow) {
    using enum mvdb::GenreNom;
    struct Cas {
        const char* nom;
        mvdb::GenreNom genre;
        const char* affichable;
    };
    const Cas cas[] = {
        {"/srv/ardoise/base.db", Fichier, "/srv/ardoise/base.db"},
        {"base=1.db", Fichier, "base=1.db"},
        {"postgresql://lecteur@serveur/bureau", Serveur, "postgresql://lecteur@serveur/bureau"},
        {"postgresql://lecteur:s3cret@serveur/bureau", Serveur,
         "postgresql://lecteur:*****@serveur/bureau"},
        // The user information ends at the last '@', whatever the password holds.
        {"postgresql://lecteur:a/b?c@serveur/bureau", Serveur,
         "postgresql://lecteur:*****@serveur/bureau"},
        {"postgresql://lecteur:ab?cd@serveur:5432/bureau?sslmode=require", Serveur,
         "postgresql://lecteur:*****@serveur:5432/bureau?sslmode=require"},
        {"postgresql://lecteur:p@ss@w@rd@serveur/bureau", Serveur,
         "postgresql://lecteur:*****@serveur/bureau"},
        {"postgres://lecteur:a#b:c@[::1]:5432/bureau", Serveur,
         "postgres://lecteur:*****@[::1]:5432/bureau"},
        {"postgresql://lecteur:p%40ss%2Fw@serveur/bureau", Serveur,
         "postgresql://lecteur:*****@serveur/bureau"},
        {"postgresql://lecteur:@serveur/bureau", Serveur,
         "postgresql://lecteur:*****@serveur/bureau"},
        // Query parameters, their name maybe percent-encoded.
        {"postgres://serveur:5432/bureau?password=s3cret&sslmode=require", Serveur,
         "postgres://serveur:5432/bureau?password=*****&sslmode=require"},
        {"postgresql://serveur/bureau?sslmode=require&pass%77ord=s3cret", Serveur,
         "postgresql://serveur/bureau?sslmode=require&pass%77ord=*****"},
        {"postgresql://serveur/bureau?password=a@b", Serveur,
         "postgresql://serveur/bureau?password=*****"},
        {"postgresql://u:un@serveur/bureau?password=deux", Serveur,
         "postgresql://u:*****@serveur/bureau?password=*****"},
        // Keywords: quoted, escaped, spaced, in capitals, broken.
        {"host=serveur dbname=bureau password='a b' user=x", Serveur,
         "host=serveur dbname=bureau password=***** user=x"},
        {"dbname=bureau password=s3cret", Serveur, "dbname=bureau password=*****"},
        {R"(host=serveur password='l\'été \\ là' dbname=b)", Serveur,
         "host=serveur password=***** dbname=b"},
        {R"(host=serveur password=mot\ de\ passe dbname=b)", Serveur,
         "host=serveur password=***** dbname=b"},
        {"host=serveur password = s3cret dbname=b", Serveur,
         "host=serveur password = ***** dbname=b"},
        {"host=serveur PASSWORD=s3cret", Serveur, "host=serveur PASSWORD=*****"},
        {"host=serveur password='s3cret dbname=b", Serveur, "host=serveur password=*****"},
        {"host=serveur password s3cret", Serveur, "host=serveur password*****"},
        // Any keyword of the client library makes a server's name, and a password left unquoted
        // is masked with what follows it.
        {"password=s3cret sslmode=require", Serveur, "password=***** sslmode=require"},
        {"sslmode=disable password=s3cret", Serveur, "sslmode=disable password=*****"},
        {"host=serveur password=a b", Serveur, "host=serveur password=*****"},
        {"host=serveur password=a b dbname=c", Serveur, "host=serveur password=*****"},
        // A URI without user information: a port after the host stays, anything else after a
        // ':' is a password whose host was forgotten.
        {"postgresql://lecteur:s3cret", Serveur, "postgresql://lecteur:*****"},
        {"postgresql://lecteur:s3cret/bureau", Serveur, "postgresql://lecteur:*****"},
        {"postgresql://serveur:5432/bureau", Serveur, "postgresql://serveur:5432/bureau"},
        {"postgresql://h1:5432,h2:5433/bureau", Serveur, "postgresql://h1:5432,h2:5433/bureau"},
        {"postgresql://h1:5432,h2:s3cret/bureau", Serveur, "postgresql://h1:5432,h2:*****"},
        {"postgresql://[::1]:5432/bureau", Serveur, "postgresql://[::1]:5432/bureau"},
        // Meant as a server's address, misspelled: masked by the same rules, never a file.
        {"POSTGRESQL://lecteur:s3cret@serveur/bureau", AdresseMalEcrite,
         "POSTGRESQL://lecteur:*****@serveur/bureau"},
        {"postgresql:/lecteur:s3cret@serveur/bureau", AdresseMalEcrite,
         "postgresql:/lecteur:*****@serveur/bureau"},
        {"Postgres:lecteur:s3cret@serveur", AdresseMalEcrite, "Postgres:lecteur:*****@serveur"},
        {"postgresq://lecteur:s3cret", AdresseMalEcrite, "postgresq://lecteur:*****"},
        {"./postgresql:/lecteur:s3cret@serveur", Fichier, "./postgresql:/lecteur:s3cret@serveur"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(mvdb::genreNom(c.nom), c.genre) << c.nom;
        EXPECT_EQ(mvdb::nomAffichable(c.nom), c.affichable) << c.nom;
        if (c.genre == AdresseMalEcrite) {
            const dba::Erreur refus = erreurDe([&] { mvdb::designeServeur(c.nom); });
            EXPECT_EQ(refus.numero(), dba::ErrNomBase);
            EXPECT_EQ(refus.texte(), "La base « " + std::string(c.affichable) +
                                         " » n'est ni un fichier ni un serveur : l'adresse d'un "
                                         "serveur commence par « postgresql:// » ou « "
                                         "postgres:// », en minuscules ; un fichier se désigne "
                                         "par son chemin.");
        } else {
            EXPECT_EQ(mvdb::designeServeur(c.nom), c.genre == Serveur) << c.nom;
        }
    }
}

// A raw '/' in a URI's password makes the client library read a port and a database name
// of its pieces, and its messages echo them.
TEST(NomBase, TheLibrarysTextsLoseThePasswordAndItsPiecesAndKeepTheirOtherWords) {
    struct Cas {
        const char* nom;
        const char* texte;
        const char* masque;
    };
    const Cas cas[] = {
        {"postgresql://u:ab/cd@ef@serveur/bureau",
         R"(invalid integer value "ab" for connection option "port")",
         R"(invalid integer value "*****" for connection option "port")"},
        {"postgresql://u:ab/cd@ef@serveur/bureau", R"(database "cd@ef@serveur/bureau" about)",
         R"(database "*****@*****@serveur/bureau" about)"},
        {"postgresql://u:Secret%2Fvaleur@serveur/b", R"(x "Secret%2Fvaleur" "Secret/valeur")",
         R"(x "*****" "*****")"},
        {"postgresql://u:Secret%2Fvaleur@serveur/b", "no valeur, no Secret", "no *****, no *****"},
        {R"(host=s password='l\'été' dbname=b)", "mot l'été", "mot *****"},
        {"host=s dbname=b", "database \"b\" does not exist", "database \"b\" does not exist"},
        // An unquoted space ends the password for the library, which reads its rest as a
        // keyword.
        {"host=s password=Secret Mot", R"(missing "=" after "Mot" in connection info string)",
         R"(missing "=" after "*****" in connection info string)"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(mvdb::MasqueMotDePasse(c.nom).appliquer(c.texte), c.masque) << c.nom;
    }
}

}  // namespace
