// The authored ghost set-up: which format the app writes (JSON, version 1),
// the shipped index, and the name tables. Each language group has 25 or
// more first and last names; the weights are percentages in the order us,
// es, pt, ru, it, fr, de, what they leave below 100 going to Indonesian.
#include "content/race/GhostContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/online/ChallengesWebService.h"
#include "game/online/webservice/OrvClient.h"
#include "game/race/GhostBikeFilesList.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/GhostBikeNameGenerator.h"
#include "game/race/GhostBikeSerializer_JSon.h"

using namespace engine;

namespace content {
namespace {

using Names = GhostBikeNameGenerator::Names;

// Fills the generator's public fields in place and reads nothing back, so it can run as soon as
// the component exists. A language group consists of a weight, a list of first names and a list of
// last names; a new group needs all of these.
void AuthorNames(GhostBikeNameGenerator& g) {
  g.GuestProbability = 15;
  // The seven weights add up to 95, which leaves 5 percent for the Indonesian lists. Raising one
  // without lowering another eats into that rest: at a sum of 100 the Indonesian names would no
  // longer have a share.
  g._usPercentage = 30;
  g._esPercentage = 30;
  g._ptPercentage = 10;
  g._ruPercentage = 10;
  g._itPercentage = 5;
  g._frPercentage = 5;
  g._dePercentage = 5;
  // First and last names are separate lists, so 27 of each allow 27 x 27 = 729 pairings from few
  // entries. The spelling throughout the tables is plain ASCII, without accents, as in "Joao" or
  // "Mueller", so the names need no special glyphs or encoding.
  g._usNames = {"James", "John",   "Robert", "Michael", "William", "David",  "Richard", "Joseph", "Thomas",
                "Chris", "Daniel", "Matt",   "Anthony", "Mark",    "Steven", "Paul",    "Andrew", "Josh",
                "Kevin", "Brian",  "Emily",  "Sarah",   "Jessica", "Ashley", "Megan",   "Laura",  "Rachel"};
  g._usLastNames = {"Smith",  "Johnson", "Williams", "Brown",  "Jones",    "Miller", "Davis",  "Wilson",  "Anderson",
                    "Taylor", "Thomas",  "Moore",    "Martin", "Jackson",  "White",  "Harris", "Clark",   "Lewis",
                    "Walker", "Hall",    "Allen",    "Young",  "King",     "Wright", "Scott",  "Baker",   "Turner"};
  g._esNames = {"Alejandro", "Pablo",   "Javier", "Carlos", "Diego",  "Sergio",  "Manuel", "Antonio", "Miguel",
                "Andres",    "Luis",    "Jorge",  "Raul",   "Hugo",   "Mateo",   "Ivan",   "Marta",   "Lucia",
                "Carmen",    "Sofia",   "Paula",  "Elena",  "Laura",  "Valeria", "Ana",    "Julia",   "Irene"};
  g._esLastNames = {"Garcia",  "Fernandez", "Gonzalez", "Rodriguez", "Lopez",  "Martinez", "Sanchez", "Perez",
                    "Gomez",   "Martin",    "Jimenez",  "Ruiz",      "Diaz",   "Moreno",   "Alvarez", "Romero",
                    "Navarro", "Torres",    "Dominguez", "Vazquez",  "Ramos",  "Gil",      "Serrano", "Blanco",
                    "Molina",  "Castro",    "Ortega"};
  g._ptNames = {"Joao",   "Pedro",  "Lucas",  "Gabriel", "Rafael", "Thiago",  "Bruno",  "Felipe",   "Gustavo",
                "Rodrigo", "Diogo", "Tiago",  "Andre",   "Vitor",  "Marcelo", "Caio",   "Leonardo", "Mariana",
                "Beatriz", "Camila", "Larissa", "Fernanda", "Juliana", "Leticia", "Ines", "Carolina", "Rita"};
  g._ptLastNames = {"Silva",    "Santos", "Oliveira", "Souza",   "Pereira", "Costa",   "Ferreira", "Rodrigues",
                    "Almeida",  "Lima",   "Carvalho", "Gomes",   "Ribeiro", "Martins", "Araujo",   "Barbosa",
                    "Rocha",    "Dias",   "Moreira",  "Nunes",   "Mendes",  "Cardoso", "Teixeira", "Correia",
                    "Fernandes", "Lopes", "Pinto"};
  g._ruNames = {"Alexei", "Dmitri",  "Ivan",    "Sergei", "Nikolai", "Mikhail", "Andrei",   "Vladimir", "Pavel",
                "Yuri",   "Oleg",    "Boris",   "Igor",   "Maxim",   "Artem",   "Roman",    "Anton",    "Kirill",
                "Olga",   "Natalia", "Tatiana", "Elena",  "Irina",   "Anna",    "Svetlana", "Maria",    "Daria"};
  g._ruLastNames = {"Ivanov",   "Smirnov",  "Kuznetsov", "Popov",   "Vasiliev", "Petrov",   "Sokolov",
                    "Mikhailov", "Novikov", "Fedorov",   "Morozov", "Volkov",   "Alekseev", "Lebedev",
                    "Semenov",  "Egorov",   "Pavlov",    "Kozlov",  "Stepanov", "Nikolaev", "Orlov",
                    "Andreev",  "Makarov",  "Zakharov",  "Zaitsev", "Soloviev", "Borisov"};
  g._itNames = {"Marco",    "Luca",    "Giuseppe", "Francesco", "Alessandro", "Matteo",   "Lorenzo", "Andrea",
                "Stefano",  "Davide",  "Simone",   "Riccardo",  "Federico",   "Paolo",    "Giovanni", "Roberto",
                "Antonio",  "Giulia",  "Chiara",   "Francesca", "Sara",       "Martina",  "Valentina", "Elisa",
                "Silvia",   "Alessia", "Giorgia"};
  // "DeLuca" is written as one word, so no last name in these tables contains a space.
  g._itLastNames = {"Rossi",    "Russo",   "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo", "Ricci",
                    "Marino",   "Greco",   "Bruno",   "Gallo",    "Conti",   "DeLuca",  "Mancini", "Costa",
                    "Giordano", "Rizzo",   "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani",
                    "Rinaldi",  "Caruso",  "Ferrara"};
  g._frNames = {"Jean",     "Pierre",  "Louis",   "Nicolas", "Julien",  "Antoine", "Thomas",  "Mathieu", "Hugo",
                "Maxime",   "Alexandre", "Lucas", "Romain",  "Arthur",  "Paul",    "Olivier", "Camille", "Chloe",
                "Manon",    "Lea",     "Ines",    "Juliette", "Emma",   "Claire",  "Sophie",  "Marie",   "Lucie"};
  g._frLastNames = {"Martin",   "Bernard", "Dubois",  "Thomas",  "Robert",  "Richard", "Petit",   "Durand",
                    "Leroy",    "Moreau",  "Simon",   "Laurent", "Lefebvre", "Michel", "Garcia",  "David",
                    "Bertrand", "Roux",    "Vincent", "Fournier", "Morel",  "Girard",  "Andre",   "Mercier",
                    "Dupont",   "Lambert", "Bonnet"};
  g._deNames = {"Lukas",    "Leon",   "Jonas",   "Felix",  "Maximilian", "Paul",    "Niklas", "Tobias", "Jan",
                "Florian",  "Sebastian", "Stefan", "Markus", "Andreas",   "Michael", "Matthias", "Kai",   "Moritz",
                "Anna",     "Lena",   "Hannah",  "Laura",  "Lea",        "Julia",   "Sophie", "Katharina", "Lisa"};
  g._deLastNames = {"Mueller",  "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",   "Wagner",  "Becker",
                    "Schulz",   "Hoffmann", "Schaefer", "Koch",    "Bauer",   "Richter", "Klein",   "Wolf",
                    "Schroeder", "Neumann", "Schwarz",  "Zimmermann", "Braun", "Krueger", "Hofmann", "Hartmann",
                    "Lange",    "Schmitt", "Werner"};
  // This group has no percentage field set above because its share is what the others leave. Its
  // lists must stay filled for as long as the weights add up to less than 100.
  g._inNames = {"Budi",  "Agus",   "Andi",   "Dedi",   "Eko",    "Hendra", "Joko",   "Rudi",  "Slamet",
                "Wahyu", "Yusuf",  "Bayu",   "Rizky",  "Fajar",  "Dimas",  "Arif",   "Gilang", "Siti",
                "Dewi",  "Sri",    "Putri",  "Ayu",    "Indah",  "Rina",   "Wulan",  "Nur",   "Lestari"};
  g._inLastNames = {"Santoso",  "Wijaya",  "Saputra",   "Hidayat", "Kurniawan", "Pratama", "Setiawan",
                    "Susanto",  "Gunawan", "Nugroho",   "Purnomo", "Siregar",   "Nasution", "Lubis",
                    "Harahap",  "Sihombing", "Simanjuntak", "Wibowo", "Utomo",  "Hakim",   "Rahman",
                    "Permana",  "Halim",   "Tanjung",   "Putra",   "Sinaga",    "Hutapea"};
}

}  // namespace

// Builds two objects under the given root, one for the ghost components and one for the online
// side, and joins them through the manager's fields. The answered pointer refers to a component of
// the first object, so it is valid only while that object lives.
GhostBikeManager* AddGhosts(Transform* root) {
  GameObject* go = GameObject::Create("GhostBikeManager", root);
  auto* parser = go->AddComponent<GhostBikeSerializer_JSon>();
  // The version is set on the serializer right after it is added, before the manager is given the
  // parser and can use it to read or write a match.
  parser->_match_version = 1.0f;
  auto* files = go->AddComponent<GhostBikeFilesList>();
  // The index is loaded here, before the manager exists, so the list is already filled when the
  // manager receives it.
  files->LoadIndex();
  // The generator sits on the same object as the manager but, unlike the parser and the files
  // list, isn't assigned to one of its fields here.
  AuthorNames(*go->AddComponent<GhostBikeNameGenerator>());
  // The manager is added after its helpers, and its references are set only after AddComponent has
  // answered. Code that runs while the component is being added must not count on them yet.
  auto* manager = go->AddComponent<GhostBikeManager>();
  manager->_GhostBikeParser = parser;
  manager->_GhostBikeFilesList = files;
  // The facade sits beside the web-service clients it speaks through.
  GameObject* online = GameObject::Create("ChallengesWebService", root);
  // The pointers of these seven clients aren't kept, so their place on this object is what ties
  // them to the facade. A client that is moved to another object would no longer sit beside it.
  online->AddComponent<Orv::ChallangeMatchmaking::ChallengeHttpClient>();
  online->AddComponent<Orv::ChallangeMatchmaking::MatchHttpClient>();
  online->AddComponent<Orv::Social::MultiPlatformAuthClient>();
  online->AddComponent<Orv::Social::PlayerHttpClient>();
  online->AddComponent<Orv::Social::FriendHttpClient>();
  online->AddComponent<Orv::ChallangeMatchmaking::NotificationsHttpClient>();
  online->AddComponent<Orv::OrvClient>();
  // The facade comes last, when all the clients are already on the object. This field is the only
  // link made here between the ghost object and the online one, so the manager reaches the web
  // services through it.
  manager->_ChallengesWebService = online->AddComponent<ChallengesWebService>();
  return manager;
}

}  // namespace content
