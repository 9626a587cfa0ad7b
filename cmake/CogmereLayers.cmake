# The layer table: the order of the program's folders, lowest first. A folder may include and
# link only folders of layers below its own and, within its layer, only what it names as a
# dependency. A lower layer reaches an upper one through a hook or signal that the upper layer
# fills (data/player/player_hooks.h is the model).
#
#   cogmere_layer(N FOLDER... [USES_UP_TO M [ALSO FOLDER...]] [APART])
# A folder pattern names folders from the repository root; `*` stands for one folder name, and
# a pattern also covers the folders below what it names. USES_UP_TO M: the folders may use
# layers up to M only (and the ALSO folders, above M). APART: no folder of the row may use
# another of the same row.
#
# Each top folder is one layer or one unbroken band of them: engine 1, app 2, data 3, services 4,
# economy 5, frontend 6-9, startup 10, games 11-13, tools and the player 14.
#
# The layer_check test (tools/layercheck) reads this table, every library's stated
# dependencies and every #include of the tree, and names the file and line of each include
# and the CMakeLists.txt of each link that goes up or sideways.

cogmere_layer(1 engine/*)
cogmere_layer(2 app/core app/base app/locale app/audio app/widgets app/views)
cogmere_layer(3 data/proto data/content data/player)
# Services' rules: the SDK bridge, analytics, adverts, notifications, play time, sharing, mail.
cogmere_layer(4 services/sdk services/analytics services/ads services/notify services/playtime
  services/share services/mail)
# The economy's rules and records.
cogmere_layer(5 economy/rewards economy/missions economy/gifts)
# The front end, lowest first. The game shell (controller base, event binder, guide hand, hint
# arrow, gameplay helpers, the level-complete road) and the start-up dialog queue.
cogmere_layer(6 frontend/shell frontend/dialogs)
# Services' views: video button and views, suggestion view, share pictures.
cogmere_layer(7 frontend/services)
# The economy's views: the coin widget, fly-coins, level, mission and reward views.
cogmere_layer(8 frontend/economy)
cogmere_layer(9 frontend/home frontend/select frontend/unlock frontend/settings frontend/gameview)
# The start-up sequence and the debug views.
cogmere_layer(10 startup/launcher startup/debug)
# The game kit: what every game is built on (its model/ half is engine-free).
cogmere_layer(11 games/kit USES_UP_TO 6)
# The games: on the kit, the shell, the rules of the economy and services, data, app and engine;
# never on another game, the front end's views or the start-up.
cogmere_layer(12 games/*/* USES_UP_TO 6 ALSO games/kit APART)
cogmere_layer(13 games/registry)
cogmere_layer(14 tools/* player)

# The games' rules, the kit's model and the command-line level tools: no engine, no SDL, no
# database. They stand on the base layer, the app's core and the kit's model.
cogmere_engine_free(games/*/*/model games/kit/model games/*/*/cli games/kit/cli
  USES engine/base engine/time app/core games/kit/model games/kit/cli games/*/*/model
  SYSTEM nlohmann/ fmt/
  LIBS nlohmann_json::nlohmann_json fmt::fmt Threads::Threads)
# Tests and benchmarks mirror the folders they check; a game's are its own.
cogmere_mirror(tests games/*/*)
cogmere_mirror(bench games/*/*)
