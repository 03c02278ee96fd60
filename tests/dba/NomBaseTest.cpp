// How a database is named, and what messages show of the name: never its password, however
// it is written.
#include <gtest/gtest.h>

#include "mvdb/MotDePasse.h"
#include "mvdb/NomBase.h"

namespace {

TEST(NomBase, APathIsAFileAUriOrKeywordsAServerAndPasswordsNeverShow) {
    struct Cas {
        const char* nom;
        bool serveur;
        const char* affichable;
    };
    const Cas cas[] = {
        {"/srv/ardoise/base.db", false, "/srv/ardoise/base.db"},
        {"base=1.db", false, "base=1.db"},
        {"postgresql://lecteur@serveur/bureau", true, "postgresql://lecteur@serveur/bureau"},
        {"postgresql://lecteur:s3cret@serveur/bureau", true,
         "postgresql://lecteur:*****@serveur/bureau"},
        // The user information ends at the last '@', whatever the password holds.
        {"postgresql://lecteur:a/b?c@serveur/bureau", true,
         "postgresql://lecteur:*****@serveur/bureau"},
        {"postgresql://lecteur:ab?cd@serveur:5432/bureau?sslmode=require", true,
         "postgresql://lecteur:*****@serveur:5432/bureau?sslmode=require"},
        {"postgresql://lecteur:p@ss@w@rd@serveur/bureau", true,
         "postgresql://lecteur:*****@serveur/bureau"},
        {"postgres://lecteur:a#b:c@[::1]:5432/bureau", true,
         "postgres://lecteur:*****@[::1]:5432/bureau"},
        {"postgresql://lecteur:p%40ss%2Fw@serveur/bureau", true,
         "postgresql://lecteur:*****@serveur/bureau"},
        {"postgresql://lecteur:@serveur/bureau", true, "postgresql://lecteur:*****@serveur/bureau"},
        // Query parameters, their name maybe percent-encoded.
        {"postgres://serveur:5432/bureau?password=s3cret&sslmode=require", true,
         "postgres://serveur:5432/bureau?password=*****&sslmode=require"},
        {"postgresql://serveur/bureau?sslmode=require&pass%77ord=s3cret", true,
         "postgresql://serveur/bureau?sslmode=require&pass%77ord=*****"},
        {"postgresql://serveur/bureau?password=a@b", true,
         "postgresql://serveur/bureau?password=*****"},
        {"postgresql://u:un@serveur/bureau?password=deux", true,
         "postgresql://u:*****@serveur/bureau?password=*****"},
        // Keywords: quoted, escaped, spaced, in capitals, broken.
        {"host=serveur dbname=bureau password='a b' user=x", true,
         "host=serveur dbname=bureau password=***** user=x"},
        {"dbname=bureau password=s3cret", true, "dbname=bureau password=*****"},
        {R"(host=serveur password='l\'été \\ là' dbname=b)", true,
         "host=serveur password=***** dbname=b"},
        {R"(host=serveur password=mot\ de\ passe dbname=b)", true,
         "host=serveur password=***** dbname=b"},
        {"host=serveur password = s3cret dbname=b", true, "host=serveur password = ***** dbname=b"},
        {"host=serveur PASSWORD=s3cret", true, "host=serveur PASSWORD=*****"},
        {"host=serveur password='s3cret dbname=b", true, "host=serveur password=*****"},
        {"host=serveur password s3cret", true, "host=serveur password*****"},
        {"password=s3cret sslmode=require", false, "password=***** sslmode=require"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(mvdb::designeServeur(c.nom), c.serveur) << c.nom;
        EXPECT_EQ(mvdb::nomAffichable(c.nom), c.affichable) << c.nom;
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
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(mvdb::MasqueMotDePasse(c.nom).appliquer(c.texte), c.masque) << c.nom;
    }
}

}  // namespace
