// The story variables, one list per episode file in the order the saved game
// stores them. A row is V(kind, type, name, initial value); the kinds:
//   LOGGED   set by a new game, which logs "VAR Init : name = initial"
//   QUIET    set by a new game without a log line
//   KEPT     left as it is by a new game
//   UNSAVED  left as it is by a new game, and not saved
//   TEST     set by a new game without a log line, and not saved
// The initial value is written as the log line shows it.
#pragma once

// The groups that the saved game stores, in order.
#define SCENARIO_GROUPES(G) \
    G(M1E1) G(M1E2) G(M2E1) G(M2E2) G(M2E3a) G(M2E3b) G(M2E3c) \
    G(M3E1) G(M3E2) G(M4E1) G(M4E2) G(M4E3) G(M4E4) G(M4E5)

// The expansions use these rows by position, so inserting, removing or moving one shifts the saved
// place of each later row, here and in the groups that follow. Init clears nomCinematiqueGameOver
// itself and then runs InitVariables, whose QUIET row gives the same empty string. time_game is
// KEPT with an empty fourth argument: a new game neither resets nor restarts it, but it is still
// saved. A fresh state is not all zeros: bon_choix_marchand, bon_choix_esclave, noPierrePrecieuse,
// etat_porteur and ramasse_marchandise start at 1, and idEffTorcheQGN and idEffTorcheALE at -1, so
// comparing with 0 does not tell whether those were touched.
#define SCENARIO_VARIABLES_M1E1(V) \
    V(QUIET, int32_t, missionComplete, 0) \
    V(QUIET, uint8_t, flagDecors, 0) \
    V(QUIET, uint8_t, GameOver, 0) \
    V(QUIET, std::string, nomCinematiqueGameOver, "") \
    V(QUIET, int32_t, etat_hero, 0) \
    V(QUIET, uint8_t, bool_hero_tape, 0) \
    V(QUIET, uint8_t, porte_sac, 0) \
    V(KEPT, Vezaziz::CClock, time_game, ) \
    V(QUIET, int32_t, noPierrePrecieuse, 1) \
    V(QUIET, float, time_razadori, 0) \
    V(QUIET, uint8_t, ellipse, 0) \
    V(QUIET, int32_t, bruitpasrazadori, 0) \
    V(QUIET, uint8_t, bon_choix_marchand, 1) \
    V(QUIET, uint8_t, bon_choix_pute, 0) \
    V(QUIET, uint8_t, bon_choix_esclave, 1) \
    V(QUIET, uint8_t, her_tue_kop, 0) \
    V(QUIET, int32_t, meurtres_gratuits, 0) \
    V(QUIET, int32_t, chute_objet, 0) \
    V(QUIET, float, time_musique_game, 0) \
    V(LOGGED, int32_t, idEffTorcheQGN, -1) \
    V(LOGGED, uint8_t, lancer_cailloux, false) \
    V(LOGGED, int32_t, etat_porteur, 1) \
    V(LOGGED, uint8_t, bool_porteur, false) \
    V(LOGGED, int32_t, bruitpasporteur, 0) \
    V(LOGGED, uint8_t, bool_porteur_mort, false) \
    V(LOGGED, uint8_t, bool_marchand_mort, false) \
    V(LOGGED, uint8_t, attaque_garde_plage, false) \
    V(LOGGED, uint8_t, bool_cailloux_touche, false) \
    V(LOGGED, int32_t, etat_soldat_plage, 0) \
    V(LOGGED, int32_t, dial_soldat_plage, 0) \
    V(LOGGED, uint8_t, cailloux_vol, false) \
    V(LOGGED, std::string, cailloux_lancer, "") \
    V(LOGGED, int32_t, etat_marchand, 0) \
    V(LOGGED, std::string, marchandise_courante_porteur, "x_mar_port01") \
    V(LOGGED, int32_t, ramasse_marchandise, 1) \
    V(LOGGED, int32_t, dans_camp, 0) \
    V(LOGGED, int32_t, etat_garde_pc, 0) \
    V(LOGGED, int32_t, jeu_des, 0) \
    V(LOGGED, int32_t, victoire_des, 0) \
    V(LOGGED, int32_t, etat_prostituee, 0) \
    V(LOGGED, int32_t, vol_prostituee, 0) \
    V(LOGGED, int32_t, etat_voleur_ruines, 0) \
    V(LOGGED, int32_t, vol_voleur_ruines, 0) \
    V(LOGGED, int32_t, etat_mikis, 0) \
    V(LOGGED, int32_t, arrive_mikis, 0) \
    V(LOGGED, int32_t, etat_forgeron, 0) \
    V(LOGGED, int32_t, etat_kopeas, 0) \
    V(LOGGED, int32_t, etat_garde_ne, 0) \
    V(LOGGED, int32_t, etat_soldat_feu, 0) \
    V(LOGGED, int32_t, razadori_deguise, 0) \
    V(LOGGED, uint8_t, bool_riposte_soldat_feu, false) \
    V(LOGGED, uint8_t, bool_riposte_forgeron, false) \
    V(LOGGED, uint8_t, bool_riposte_voleur, false) \
    V(LOGGED, uint8_t, bool_riposte_aide_nathos, false) \
    V(LOGGED, uint8_t, bool_riposte_aide_nathos_assis, false) \
    V(LOGGED, uint8_t, bool_riposte_nathos, false) \
    V(LOGGED, uint8_t, bool_riposte_nathos_assis, false) \
    V(LOGGED, uint8_t, bool_riposte_merops, false) \
    V(LOGGED, int32_t, etat_aide_nathos, 0) \
    V(LOGGED, int32_t, etat_nathos, 0) \
    V(LOGGED, int32_t, etat_merops, 0) \
    V(LOGGED, int32_t, poursuite_chiens, 0) \
    V(LOGGED, int32_t, tentative_chiens, 0) \
    V(LOGGED, int32_t, idEffTorcheALE, -1)

// The fourth argument serves both as the value and as the log text. ouverture_porte_vents is an
// int32_t written as false: it stores 0, and its log line reads "VAR Init : ouverture_porte_vents
// = false". Writing 0 instead would keep the state but change the log. no_fx1 to no_fx6 start at
// -1, so 0 is already a changed value for them. porte_vents is reset as a whole by assigning an
// empty-braced CChaines6, and being QUIET it needs no printable form of that value.
// statue_sur_table_vents and statue_sur_table_vents_origin are separate strings, both emptied by a
// new game, so neither follows the other on its own.
#define SCENARIO_VARIABLES_M1E2(V) \
    V(LOGGED, uint8_t, bool_mosaique, false) \
    V(LOGGED, int32_t, trigger_porte_vents, 0) \
    V(LOGGED, uint8_t, bool_fin_place_mosaique, false) \
    V(LOGGED, int32_t, ouverture_porte_vents, false) \
    V(LOGGED, uint8_t, bool_fin_place_statue, false) \
    V(LOGGED, int32_t, prendrepose_mosaique_fresque, 0) \
    V(LOGGED, std::string, statue_sur_table_vents, "") \
    V(LOGGED, std::string, statue_sur_table_vents_origin, "") \
    V(LOGGED, int32_t, comportement_hakeus, 0) \
    V(LOGGED, uint8_t, bool_cinematique_envole_razadori, false) \
    V(LOGGED, uint8_t, bool_test_dialogue_ile, false) \
    V(LOGGED, uint8_t, bool_fermeture_porte_eole, false) \
    V(LOGGED, uint8_t, bool_fermeture_porte_eole_factice, false) \
    V(LOGGED, uint8_t, bool_envole_petale, false) \
    V(LOGGED, float, rotCamera, 0) \
    V(LOGGED, uint8_t, bool_rotation_camera, false) \
    V(LOGGED, int32_t, no_fx1, -1) \
    V(LOGGED, int32_t, no_fx2, -1) \
    V(LOGGED, int32_t, no_fx3, -1) \
    V(LOGGED, int32_t, no_fx4, -1) \
    V(LOGGED, int32_t, no_fx5, -1) \
    V(LOGGED, int32_t, no_fx6, -1) \
    V(LOGGED, uint8_t, bool_vent_emporte_her, false) \
    V(LOGGED, uint8_t, bool_effet_diamant, false) \
    V(LOGGED, int32_t, traverse_pillier, 0) \
    V(QUIET, CChaines6, porte_vents, CChaines6{})

// nom_fleche, nom_flechet and num_fleche start in agreement: both names end in 1 and the number is
// 1. Nothing in the list ties them together, so code that moves one on has to move the others too,
// and a new starting number has to be edited in three rows. numero_bouclier and numero_colonne
// also count from 1, and pp_pag starts as a non-empty name. The death flags differ in width:
// l1s_mort, l2s_mort, lfs_mort and lfs2_mort are bytes, while mik_est_mort, ali_est_mort and
// gai_est_mort are int32_t. A byte holds 0 to 255, so storing 256 in one leaves 0.
#define SCENARIO_VARIABLES_M2E1(V) \
    V(LOGGED, float, time_mort_razadori, 0) \
    V(LOGGED, int32_t, int_comportement_LotophageFS, 0) \
    V(LOGGED, int32_t, pot_plein, 0) \
    V(LOGGED, int32_t, coupe_sainte_pleine, 0) \
    V(LOGGED, int32_t, coupe_pleine, 0) \
    V(LOGGED, int32_t, coupe2_pleine, 0) \
    V(LOGGED, int32_t, razadori_donne, 0) \
    V(LOGGED, int32_t, coupe_dans_mtl, 0) \
    V(LOGGED, std::string, tissus_dans_mtl, "") \
    V(LOGGED, uint8_t, graines_dans_mtl, false) \
    V(LOGGED, uint8_t, krisis_est_la, false) \
    V(LOGGED, int32_t, puit_maison_temple, 0) \
    V(LOGGED, std::string, L2S_destination, "") \
    V(LOGGED, int32_t, nb_tiers_tour_effectue, 0) \
    V(LOGGED, int32_t, resultat_mtl, 0) \
    V(LOGGED, uint8_t, razadori_epee, false) \
    V(LOGGED, uint8_t, pot_a_chauffe, false) \
    V(LOGGED, int32_t, compteur_flash, 0) \
    V(LOGGED, int32_t, compteur_flash2, 0) \
    V(LOGGED, uint8_t, viens_de_LOI, false) \
    V(LOGGED, uint8_t, viens_de_LOR, false) \
    V(LOGGED, float, time_flash, 0) \
    V(LOGGED, float, time_flash2, 0) \
    V(LOGGED, uint8_t, cam_courante, 0) \
    V(LOGGED, int32_t, nombre_essais, 0) \
    V(LOGGED, uint8_t, a_but_pot, false) \
    V(LOGGED, uint8_t, fade_or_not, false) \
    V(LOGGED, uint8_t, l1s_mort, false) \
    V(LOGGED, uint8_t, l2s_mort, false) \
    V(LOGGED, uint8_t, lfs_mort, false) \
    V(LOGGED, uint8_t, lfs2_mort, false) \
    V(LOGGED, uint8_t, razadori_remplit, false) \
    V(LOGGED, uint8_t, razadori_boit, false) \
    V(LOGGED, int32_t, idEffFeuMtl, -1) \
    V(LOGGED, uint8_t, prend_graines, false) \
    V(LOGGED, int32_t, type_tissus, 0) \
    V(LOGGED, int32_t, type_eau_mtl, 0) \
    V(LOGGED, int32_t, couleur_eau, 0) \
    V(LOGGED, int32_t, etat_lfs2, 0) \
    V(LOGGED, uint8_t, mode_discution_lotophage, false) \
    V(LOGGED, uint8_t, parle_foret, false) \
    V(LOGGED, uint8_t, identite_krisis, false) \
    V(LOGGED, uint8_t, lotus_krisis, false) \
    V(LOGGED, uint8_t, etat_paranoiac, false) \
    V(LOGGED, int32_t, mik_est_mort, 0) \
    V(LOGGED, int32_t, ali_est_mort, 0) \
    V(LOGGED, int32_t, gai_est_mort, 0) \
    V(LOGGED, int32_t, athena_apparait, 0) \
    V(LOGGED, uint8_t, chouette_vol, false) \
    V(LOGGED, uint8_t, dans_fo2, false) \
    V(LOGGED, uint8_t, dans_fo8, false) \
    V(LOGGED, std::string, vient_de_foret, "") \
    V(LOGGED, int32_t, num_anc, 0) \
    V(LOGGED, float, time_anc, 0) \
    V(LOGGED, std::string, destination_gor, "") \
    V(LOGGED, uint8_t, a_fait_bruit, false) \
    V(LOGGED, int32_t, gorgonne_attaque, 0) \
    V(LOGGED, float, time_chouette, 0) \
    V(LOGGED, uint8_t, razadori_decapite, false) \
    V(LOGGED, uint8_t, gor_se_petrifie, false) \
    V(LOGGED, int32_t, numero_bouclier, 1) \
    V(LOGGED, int32_t, numero_colonne, 1) \
    V(LOGGED, uint8_t, caillou_sol_palais, false) \
    V(LOGGED, uint8_t, balade_gor, false) \
    V(LOGGED, std::string, objet_depose_good, "") \
    V(LOGGED, std::string, objet_depose_bad, "") \
    V(LOGGED, uint8_t, fleche_vol, false) \
    V(LOGGED, uint8_t, her_se_protege, false) \
    V(LOGGED, int32_t, etat_bca, 0) \
    V(LOGGED, std::string, nom_fleche, "x_fle1") \
    V(LOGGED, std::string, nom_flechet, "x_flt1") \
    V(LOGGED, int32_t, num_fleche, 1) \
    V(LOGGED, int32_t, track_gor, 0) \
    V(LOGGED, int32_t, evite_psycho_gor, 0) \
    V(LOGGED, std::string, pp_pag, "pp_00pag")

// Several names differ only in word order or by a digit yet are independent state:
// bool_poutre_posee and bool_pose_poutre, bool_corde_posee and bool_pose_corde, etat_cyclope and
// etat_cyclope1. Setting one leaves its neighbour alone. PositionHerSUB is the only UNSAVED row of
// all the lists: a new game does not reset it and the saved game does not carry it, so after
// either one it cannot be taken for a fresh or restored position, and code has to write it before
// reading it. Its fourth argument is empty because no initial value is ever applied; the comma
// before it must stay, since a row takes four arguments.
#define SCENARIO_VARIABLES_M2E2(V) \
    V(LOGGED, int32_t, gestion_poutre, 0) \
    V(LOGGED, uint8_t, bool_main_cyclope, false) \
    V(LOGGED, uint8_t, bool_dialogue_koppeas, false) \
    V(LOGGED, uint8_t, bool_pose_sac_mak, false) \
    V(LOGGED, uint8_t, bool_graines_lotus, false) \
    V(LOGGED, int32_t, etat_cyclope, 0) \
    V(LOGGED, uint8_t, bool_deplacement_cyc2, false) \
    V(LOGGED, std::string, str_statue_en_main, "") \
    V(LOGGED, uint8_t, bool_poutre_posee, false) \
    V(LOGGED, uint8_t, bool_corde_posee, false) \
    V(LOGGED, uint8_t, bool_pose_poutre, false) \
    V(LOGGED, uint8_t, bool_pose_corde, false) \
    V(LOGGED, uint8_t, bool_cyclope1_mort, false) \
    V(LOGGED, int32_t, etat_cyclope1, 0) \
    V(LOGGED, int32_t, ecrase_razadori, 0) \
    V(LOGGED, int32_t, boire_outre, 0) \
    V(LOGGED, float, time_koppeas_meurt, 0) \
    V(LOGGED, uint8_t, bool_place_koppeas, false) \
    V(LOGGED, int32_t, eff_petrification, 0) \
    V(LOGGED, std::string, entite_track_pas_cyclope, "") \
    V(LOGGED, std::string, anim_pas_cyclope, "") \
    V(LOGGED, std::string, anim_pas_cyclope_foret, "") \
    V(LOGGED, float, time_pas_cyclope, 0) \
    V(UNSAVED, Vezaziz::CT3DVector<float>, PositionHerSUB, )

// The commas in C3DVector(0, 0, 0) do not split the row, because the preprocessor keeps text
// inside parentheses as one macro argument. Angle brackets and braces give no such protection: a
// type with two template arguments, or a value such as {0, 0, 0}, would hand the row too many
// arguments, so such a type needs an alias first. The vectors dPos1 to dPos5 are LOGGED, so their
// initial value appears in the log as well. The byte flags here are written 0 and not false, and
// are logged that way. The macro suffix has a small a, while the row M2E3A_dial_en_cours has a
// capital one.
#define SCENARIO_VARIABLES_M2E3a(V) \
    V(LOGGED, float, last_time_sortie, 0) \
    V(LOGGED, float, intervale_sortie, 0) \
    V(LOGGED, int32_t, HeureTrident, 0) \
    V(LOGGED, int32_t, next_trident, 0) \
    V(LOGGED, int32_t, M2E3A_dial_en_cours, 0) \
    V(LOGGED, int32_t, LevierToActivate, 0) \
    V(LOGGED, uint8_t, dialDocHorlogeDone, 0) \
    V(LOGGED, uint8_t, levier_JustActivated, 0) \
    V(LOGGED, uint8_t, PorteTrident_Ouverte, 0) \
    V(LOGGED, uint8_t, HorlogeJustFinishTurn, 0) \
    V(LOGGED, uint8_t, near_sortie_trident, 0) \
    V(LOGGED, uint8_t, razadoriJustEcrouled, 0) \
    V(LOGGED, uint8_t, RazadoriGrosBobo, 0) \
    V(LOGGED, Vezaziz::CT3DVector<float>, dPos1, C3DVector(0, 0, 0)) \
    V(LOGGED, Vezaziz::CT3DVector<float>, dPos2, C3DVector(0, 0, 0)) \
    V(LOGGED, Vezaziz::CT3DVector<float>, dPos3, C3DVector(0, 0, 0)) \
    V(LOGGED, Vezaziz::CT3DVector<float>, dPos4, C3DVector(0, 0, 0)) \
    V(LOGGED, Vezaziz::CT3DVector<float>, dPos5, C3DVector(0, 0, 0))

// A group of one row, which is both first and last and so ends without a backslash. To add a
// second row, put a backslash after the present one, with nothing behind it on the line, and leave
// the new last row without. A forgotten backslash ends the macro early and leaves the next row as
// stray text outside it; one too many pulls the following line into the list.
#define SCENARIO_VARIABLES_M2E3b(V) \
    V(LOGGED, int32_t, etat_statues, 0)

// The group keeps its own place after M2E3b even though it is this short: SCENARIO_GROUPES fixes
// the order between groups, and the rows fix it only within one. Moving time_ulysse to another
// list would therefore change the saved layout although its name and type stay the same. The
// spelling of the suffix, small c included, has to stay the same as in SCENARIO_GROUPES.
#define SCENARIO_VARIABLES_M2E3c(V) \
    V(LOGGED, float, time_ulysse, 0) \
    V(LOGGED, int32_t, ulysse_a_parle, 0)

// The characters' states and times are separate rows, and not each state has a time. Of the eight
// etat_lestrygon..._geole rows only number 2 has one, time_lestrygon2_geole, and
// etat_lestrygon_cuisine has none; the tower, the palace and the three bridge rows each have their
// own. Giving another character a time means adding a row, which moves all saved rows behind it.
// set_grapin is the only byte in the group; the similar-looking buche_placee, louche_placee,
// panier_place, planche_place and jambon_place are int32_t, so they can hold more than a yes or
// no, and also negative values.
#define SCENARIO_VARIABLES_M3E1(V) \
    V(LOGGED, int32_t, accueil, 0) \
    V(LOGGED, int32_t, etat_marchand1, 0) \
    V(LOGGED, int32_t, etat_marchand2, 0) \
    V(LOGGED, int32_t, etat_marchand3, 0) \
    V(LOGGED, int32_t, etat_boros, 0) \
    V(LOGGED, int32_t, etat_esclaves, 0) \
    V(LOGGED, int32_t, conversation_marchand1, 0) \
    V(LOGGED, int32_t, conversation_marchand2, 0) \
    V(LOGGED, int32_t, conversation_marchand3, 0) \
    V(LOGGED, int32_t, conversation_boros, 0) \
    V(LOGGED, float, time_esclaves, 0) \
    V(LOGGED, int32_t, deplacement_esclaves, 0) \
    V(LOGGED, int32_t, razadori_monte, 0) \
    V(LOGGED, int32_t, etat_hippomion, 0) \
    V(LOGGED, int32_t, etat_prisonnier1, 0) \
    V(LOGGED, int32_t, etat_prisonnier2, 0) \
    V(LOGGED, int32_t, etat_anthipathes, 0) \
    V(LOGGED, int32_t, etat_lestrygon1_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon2_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon3_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon4_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon5_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon6_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon7_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon8_geole, 0) \
    V(LOGGED, int32_t, etat_lestrygon_tour, 0) \
    V(LOGGED, int32_t, etat_lestrygon1_pont, 0) \
    V(LOGGED, int32_t, etat_lestrygon2_pont, 0) \
    V(LOGGED, int32_t, etat_lestrygon3_pont, 0) \
    V(LOGGED, int32_t, etat_lestrygon_palais, 0) \
    V(LOGGED, float, time_lestrygon_tour, 0) \
    V(LOGGED, float, time_lestrygon1_pont, 0) \
    V(LOGGED, float, time_lestrygon2_pont, 0) \
    V(LOGGED, float, time_lestrygon3_pont, 0) \
    V(LOGGED, float, time_lestrygon_palais, 0) \
    V(LOGGED, int32_t, etat_lestrygon_cuisine, 0) \
    V(LOGGED, float, time_lestrygon2_geole, 0) \
    V(LOGGED, int32_t, jour, 0) \
    V(LOGGED, int32_t, passage_jour, 0) \
    V(LOGGED, float, time_jour, 0) \
    V(LOGGED, int32_t, buche_placee, 0) \
    V(LOGGED, int32_t, louche_placee, 0) \
    V(LOGGED, int32_t, panier_place, 0) \
    V(LOGGED, int32_t, planche_place, 0) \
    V(LOGGED, uint8_t, set_grapin, false) \
    V(LOGGED, int32_t, jambon_place, 0)

// The prefix keeps general names such as temp1 or dial_en_cours apart from rows of other groups,
// since the variables are inherited together by one object. Many rows come in near-identical pairs
// that are stored and reset separately: cordeSacCouped and cordeSacJustCouped, sacJustTombed and
// sacJustTombedSol, TrackedCochonIndex and TrackedCochonIndex_HKiller. The numbered temps are
// saved like the rest, so a value left in one survives a save and a load. M3E2_TblCochon is KEPT:
// a new game puts M3E2_TrackedCochonIndex back to 0 and empties M3E2_TrackedCochonName but leaves
// the table's contents, so code cannot rely on finding it empty when a new game starts.
#define SCENARIO_VARIABLES_M3E2(V) \
    V(LOGGED, uint8_t, M3E2_potionJustGiven, 0) \
    V(LOGGED, uint8_t, M3E2_razadoriJustDrunk, 0) \
    V(LOGGED, uint8_t, M3E2_circeeJustBlessed, 0) \
    V(LOGGED, uint8_t, M3E2_circeeATerre, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustTook, 0) \
    V(LOGGED, uint8_t, M3E2_circeeJustDrunk, 0) \
    V(LOGGED, uint8_t, M3E2_cochon_porte_potion, 0) \
    V(LOGGED, uint8_t, M3E2_cordeSacCouped, 0) \
    V(LOGGED, uint8_t, M3E2_cordeSacJustCouped, 0) \
    V(LOGGED, uint8_t, M3E2_sacTouchedEtagere, 0) \
    V(LOGGED, uint8_t, M3E2_cordePotionCouped, 0) \
    V(LOGGED, uint8_t, M3E2_cordePotionJustCouped, 0) \
    V(LOGGED, uint8_t, M3E2_cordePotion2Couped, 0) \
    V(LOGGED, uint8_t, M3E2_cordePotion2JustCouped, 0) \
    V(LOGGED, uint8_t, M3E2_potionTouchedEtagere, 0) \
    V(LOGGED, uint8_t, M3E2_merops_va_vers_circee, 0) \
    V(LOGGED, std::string, M3E2_TrackedCochonName, "") \
    V(LOGGED, std::string, M3E2_ObjEnGueule, "") \
    V(LOGGED, int32_t, M3E2_TrackedCochonIndex, 0) \
    V(LOGGED, uint8_t, M3E2_merops_doit_apparaittre, 0) \
    V(LOGGED, uint8_t, M3E2_merops_va_bas_escalier, 0) \
    V(LOGGED, uint8_t, M3E2_merops_va_vers_cochon, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustTouched, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustBlessed, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustDied, 0) \
    V(LOGGED, uint8_t, M3E2_circeeJustFallDown, 0) \
    V(LOGGED, int32_t, M3E2_merops_s_en_va, 0) \
    V(LOGGED, int32_t, M3E2_cmptr_track_merops_s_en_va, 0) \
    V(LOGGED, uint8_t, M3E2_merops_va_mezanine1, 0) \
    V(LOGGED, uint8_t, M3E2_merops_doit_BIENTOT_apparaittre, 0) \
    V(LOGGED, uint8_t, M3E2_sacJustTombed, 0) \
    V(LOGGED, uint8_t, M3E2_cordeRacinesJustCouped, 0) \
    V(LOGGED, uint8_t, M3E2_cordeRacinesCouped, 0) \
    V(LOGGED, uint8_t, M3E2_action_camera8, 0) \
    V(LOGGED, uint8_t, M3E2_RacinesJustTombed, 0) \
    V(LOGGED, uint8_t, M3E2_Potion1JustTombed, 0) \
    V(LOGGED, uint8_t, M3E2_Potion2JustTombed, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustTookObj, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustPosedObj, 0) \
    V(LOGGED, uint8_t, M3E2_sacJustTombedSol, 0) \
    V(LOGGED, uint8_t, M3E2_etagere_tombed, 0) \
    V(LOGGED, uint8_t, M3E2_potion1SurCoussin, 0) \
    V(LOGGED, uint8_t, M3E2_Potion1JustTombedSol, 0) \
    V(LOGGED, uint8_t, M3E2_Potion2JustTombedSol, 0) \
    V(LOGGED, uint8_t, M3E2_RacinesJustTombedSol, 0) \
    V(LOGGED, uint8_t, M3E2_circeeJustSoigned, 0) \
    V(LOGGED, float, M3E2_time_last_check, 0) \
    V(LOGGED, uint8_t, M3E2_razadori_is_cochon, 0) \
    V(LOGGED, int32_t, M3E2_razadoriDoitPartir, 0) \
    V(LOGGED, uint8_t, M3E2_merops_partit, 0) \
    V(LOGGED, uint8_t, M3E2_circee_attacked_merops, 0) \
    V(LOGGED, int32_t, M3E2_dial_en_cours, 0) \
    V(LOGGED, int32_t, M3E2_circee_prepare_potion, 0) \
    V(LOGGED, int32_t, M3E2_current_dial, 0) \
    V(LOGGED, int32_t, M3E2_AutoGotoCircee1, 0) \
    V(LOGGED, int32_t, M3E2_AutoGotoCircee2, 0) \
    V(LOGGED, uint8_t, M3E2_merops_will_kill_razadori, 0) \
    V(LOGGED, uint8_t, M3E2_echangePart1, 0) \
    V(LOGGED, uint8_t, M3E2_echangePart2, 0) \
    V(LOGGED, uint8_t, M3E2_potion1_is_broken, 0) \
    V(LOGGED, uint8_t, M3E2_echangePart1_trident, 0) \
    V(LOGGED, uint8_t, M3E2_echangePart2_trident, 0) \
    V(LOGGED, uint8_t, M3E2_circeeJustTookPotionCochon1, 0) \
    V(LOGGED, uint8_t, M3E2_circeeJustTookPotionCochon2, 0) \
    V(LOGGED, uint8_t, M3E2_final_approche_merops, 0) \
    V(LOGGED, uint8_t, M3E2_porte_etage_opened, 0) \
    V(LOGGED, uint8_t, M3E2_meropsJustBlessed, 0) \
    V(LOGGED, uint8_t, M3E2_merops_a_repasse_la_porte, 0) \
    V(LOGGED, uint8_t, M3E2_Circee_doit_revenir_en_Stand, 0) \
    V(LOGGED, uint8_t, M3E2_merops_a_sortit_son_trident, 0) \
    V(LOGGED, uint8_t, M3E2_merops_is_present, 0) \
    V(LOGGED, uint8_t, M3E2_razadori_is_sur_sol_en_bois, 0) \
    V(LOGGED, uint8_t, M3E2_Merops_is_sur_sol_en_bois, 0) \
    V(LOGGED, float, M3E2_time_last_check_bruitages_pas, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustTouched_HKiller, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustBlessed_HKiller, 0) \
    V(LOGGED, uint8_t, M3E2_cochonJustDied_HKiller, 0) \
    V(LOGGED, uint8_t, M3E2_razadoriJustAttackedCircee, 0) \
    V(LOGGED, int32_t, M3E2_TrackedCochonIndex_HKiller, 0) \
    V(LOGGED, float, M3E2_time_auto_mort, 0) \
    V(LOGGED, std::string, M3E2_cochonName_HKiller, "") \
    V(LOGGED, uint8_t, M3E2_temp1, 0) \
    V(LOGGED, uint8_t, M3E2_temp2, 0) \
    V(LOGGED, uint8_t, M3E2_temp3, 0) \
    V(LOGGED, uint8_t, M3E2_temp4, 0) \
    V(LOGGED, uint8_t, M3E2_temp5, 0) \
    V(LOGGED, uint8_t, M3E2_temp6, 0) \
    V(LOGGED, uint8_t, M3E2_temp7, 0) \
    V(LOGGED, uint8_t, M3E2_temp8, 0) \
    V(LOGGED, uint8_t, M3E2_temp9, 0) \
    V(LOGGED, uint8_t, M3E2_temp10, 0) \
    V(LOGGED, uint8_t, M3E2_temp11, 0) \
    V(LOGGED, uint8_t, M3E2_temp12, 0) \
    V(LOGGED, uint8_t, M3E2_temp13, 0) \
    V(LOGGED, uint8_t, M3E2_temp14, 0) \
    V(LOGGED, uint8_t, M3E2_temp15, 0) \
    V(LOGGED, uint8_t, M3E2_temp16, 0) \
    V(LOGGED, uint8_t, M3E2_temp17, 0) \
    V(LOGGED, uint8_t, M3E2_temp18, 0) \
    V(LOGGED, uint8_t, M3E2_temp19, 0) \
    V(LOGGED, int32_t, M3E2_l_temp1, 0) \
    V(LOGGED, int32_t, M3E2_l_temp2, 0) \
    V(LOGGED, int32_t, M3E2_l_temp3, 0) \
    V(LOGGED, int32_t, M3E2_l_temp4, 0) \
    V(LOGGED, int32_t, M3E2_l_temp5, 0) \
    V(LOGGED, int32_t, M3E2_l_temp6, 0) \
    V(LOGGED, int32_t, M3E2_l_temp7, 0) \
    V(LOGGED, int32_t, M3E2_l_temp8, 0) \
    V(LOGGED, int32_t, M3E2_l_temp9, 0) \
    V(LOGGED, float, M3E2_f_temp1, 0) \
    V(LOGGED, float, M3E2_f_temp2, 0) \
    V(LOGGED, float, M3E2_f_temp3, 0) \
    V(LOGGED, float, M3E2_f_temp4, 0) \
    V(LOGGED, float, M3E2_f_temp5, 0) \
    V(LOGGED, float, M3E2_f_temp6, 0) \
    V(LOGGED, float, M3E2_f_temp7, 0) \
    V(LOGGED, float, M3E2_f_temp8, 0) \
    V(LOGGED, float, M3E2_f_temp9, 0) \
    V(LOGGED, std::string, M3E2_s_temp1, "") \
    V(LOGGED, std::string, M3E2_s_temp2, "") \
    V(LOGGED, std::string, M3E2_s_temp3, "") \
    V(LOGGED, std::string, M3E2_s_temp4, "") \
    V(LOGGED, std::string, M3E2_s_temp5, "") \
    V(LOGGED, std::string, M3E2_s_temp6, "") \
    V(LOGGED, std::string, M3E2_s_temp7, "") \
    V(LOGGED, std::string, M3E2_s_temp8, "") \
    V(LOGGED, std::string, M3E2_s_temp9, "") \
    V(KEPT, CTableCochons, M3E2_TblCochon, )

// A new game sets time_raslebol, time_kopeas_attend, time_grogne and time_static to 0 but leaves
// time_game as it was. A 0 here therefore does not mean the clock's present reading: code that
// measures a delay from one of these has to write the starting time first, or the delay may seem
// long past at once. The flags beside them, such as ames_raslebol and cerbere_grogne, are rows of
// their own, so setting a flag does not set its time.
#define SCENARIO_VARIABLES_M4E1(V) \
    V(LOGGED, int32_t, etat_amemorte10, 0) \
    V(LOGGED, int32_t, etat_amemorte11, 0) \
    V(LOGGED, int32_t, etat_amemorte12, 0) \
    V(LOGGED, int32_t, etat_amemorte13, 0) \
    V(LOGGED, int32_t, etat_dialogue_ames, 0) \
    V(LOGGED, uint8_t, ames_raslebol, false) \
    V(LOGGED, float, time_raslebol, 0) \
    V(LOGGED, int32_t, etat_amekopeas, 0) \
    V(LOGGED, float, time_kopeas_attend, 0) \
    V(LOGGED, uint8_t, acceuil_de_kopeas, false) \
    V(LOGGED, int32_t, etat_charon, 0) \
    V(LOGGED, int32_t, etat_cerbere, 0) \
    V(LOGGED, int32_t, etat_eaque, 0) \
    V(LOGGED, int32_t, etat_minos, 0) \
    V(LOGGED, int32_t, etat_radamanthe, 0) \
    V(LOGGED, uint8_t, cerbere_grogne, false) \
    V(LOGGED, uint8_t, cer_previent1, false) \
    V(LOGGED, float, time_grogne, 0) \
    V(LOGGED, float, time_static, 0) \
    V(LOGGED, uint8_t, her_ressort, false) \
    V(LOGGED, int32_t, avis_razadori, 0) \
    V(LOGGED, int32_t, evolution_dialogue, 0) \
    V(LOGGED, uint8_t, faire_voir_chez_les_grecs, false)

// Each of the four servants has the same set of rows: etat, destination, raccompagne and
// anti_psychotage. A change to one servant's data usually has to be repeated for the other three,
// and resetting a servant by hand means resetting all four of its rows. serviteur1_de_corvee and
// serviteur2_de_corvee are strings and start empty, so code must accept an empty name there. A new
// game also sets CommandeInventaireInvalidatedByFlute to 0, but Init leaves the command table
// alone: clearing this variable does not by itself make the inventory command valid again.
#define SCENARIO_VARIABLES_M4E2(V) \
    V(LOGGED, uint8_t, verre_plein, false) \
    V(LOGGED, uint8_t, verre_plein2, false) \
    V(LOGGED, int32_t, tmp_verre, 0) \
    V(LOGGED, uint8_t, regarde_falaise, false) \
    V(LOGGED, int32_t, etat_amemorte39, 0) \
    V(LOGGED, int32_t, arret_amemorte39, 0) \
    V(LOGGED, std::string, destination_amemorte39, "") \
    V(LOGGED, int32_t, comportement_pain, 0) \
    V(LOGGED, int32_t, niveau_pain, 0) \
    V(LOGGED, uint8_t, prend_farine, false) \
    V(LOGGED, uint8_t, a_donner_pain, false) \
    V(LOGGED, uint8_t, test_ser, false) \
    V(LOGGED, int32_t, etat_fille_pain, 0) \
    V(LOGGED, int32_t, her_parle_fille, 0) \
    V(LOGGED, uint8_t, a_parle_pain, false) \
    V(LOGGED, int32_t, etat_amemorte30_falaise, 0) \
    V(LOGGED, int32_t, etat_amemorte31_falaise, 0) \
    V(LOGGED, int32_t, etat_amemorte32_falaise, 0) \
    V(LOGGED, int32_t, etat_amemorte33_cedre, 0) \
    V(LOGGED, int32_t, etat_amemorte34_cedre, 0) \
    V(LOGGED, int32_t, etat_amemorte35_cedre, 0) \
    V(LOGGED, int32_t, etat_amemorte36_etang, 0) \
    V(LOGGED, int32_t, etat_amemorte37_etang, 0) \
    V(LOGGED, int32_t, etat_amemorte38_etang, 0) \
    V(LOGGED, int32_t, pain_est_froid, 0) \
    V(LOGGED, int32_t, etat_serviteur1_etang, 0) \
    V(LOGGED, std::string, destination_serviteur1_etang, "") \
    V(LOGGED, uint8_t, serviteur1_etang_raccompagne, false) \
    V(LOGGED, uint8_t, anti_psychotage_serviteur1_etang, false) \
    V(LOGGED, int32_t, etat_serviteur2_falaise, 0) \
    V(LOGGED, std::string, destination_serviteur2_falaise, "") \
    V(LOGGED, uint8_t, serviteur2_falaise_raccompagne, false) \
    V(LOGGED, uint8_t, anti_psychotage_serviteur2_falaise, false) \
    V(LOGGED, int32_t, etat_serviteur3_cedre, 0) \
    V(LOGGED, std::string, destination_serviteur3_cedre, "") \
    V(LOGGED, uint8_t, serviteur3_cedre_raccompagne, false) \
    V(LOGGED, uint8_t, anti_psychotage_serviteur3_cedre, false) \
    V(LOGGED, int32_t, etat_serviteur4_elysee, 0) \
    V(LOGGED, std::string, destination_serviteur4_elysee, "") \
    V(LOGGED, uint8_t, serviteur4_elysee_raccompagne, false) \
    V(LOGGED, uint8_t, anti_psychotage_serviteur4_elysee, false) \
    V(LOGGED, std::string, serviteur1_de_corvee, "") \
    V(LOGGED, std::string, serviteur2_de_corvee, "") \
    V(LOGGED, uint8_t, her_sort_vigne, false) \
    V(LOGGED, float, time_course_pain, 0) \
    V(LOGGED, int32_t, CommandeInventaireInvalidatedByFlute, 0)

// RazadoriJustTookBlood and RazadoriTookBlood are two bytes, not two views of one fact; the same
// holds for the other Just rows, which nothing in this list clears apart from a new game. As they
// are saved, a Just flag still set when the game is saved comes back set on load. The four
// recipient and water strings start empty and have to be filled before they are used as names.
// remplit_eau is the only row here written false, so its log line shows false where the other
// flags show 0, though the stored byte is equal.
#define SCENARIO_VARIABLES_M4E3(V) \
    V(LOGGED, int32_t, current_dial_nb, 0) \
    V(LOGGED, uint8_t, PremDialSisDone, 0) \
    V(LOGGED, uint8_t, SisAskYesNo, 0) \
    V(LOGGED, uint8_t, SisSuj2a5, 0) \
    V(LOGGED, uint8_t, PierreLanced, 0) \
    V(LOGGED, uint8_t, PierreTombed, 0) \
    V(LOGGED, uint8_t, PierreEnLair, 0) \
    V(LOGGED, uint8_t, AigleJustPartit, 0) \
    V(LOGGED, uint8_t, PremDialProDone, 0) \
    V(LOGGED, uint8_t, RazadoriJustTookBlood, 0) \
    V(LOGGED, uint8_t, RazadoriTookBlood, 0) \
    V(LOGGED, uint8_t, PremDialTantaDone, 0) \
    V(LOGGED, uint8_t, RecipientPleinDeau, 0) \
    V(LOGGED, uint8_t, TantaSuj2a5, 0) \
    V(LOGGED, uint8_t, TantaSuj7a10, 0) \
    V(LOGGED, uint8_t, FarineDonee, 0) \
    V(LOGGED, uint8_t, RazadoriJustGivenEau, 0) \
    V(LOGGED, uint8_t, TentaleJustDrunk, 0) \
    V(LOGGED, uint8_t, RepriseModeSujet, 0) \
    V(LOGGED, uint8_t, EauDonee, 0) \
    V(LOGGED, uint8_t, VinDoned, 0) \
    V(LOGGED, uint8_t, MielDoned, 0) \
    V(LOGGED, uint8_t, PremDialDanDone, 0) \
    V(LOGGED, uint8_t, PremDialMerDone, 0) \
    V(LOGGED, uint8_t, MerSuj2a4, 0) \
    V(LOGGED, uint8_t, PrisePierreInterdit, 0) \
    V(LOGGED, uint8_t, LancerPierreInterdit, 0) \
    V(LOGGED, int32_t, comportement_dan, 0) \
    V(LOGGED, uint8_t, TentaleAttendsABoire, 0) \
    V(LOGGED, uint8_t, RedemanderObjTantablePossible, 0) \
    V(LOGGED, uint8_t, objet_tantale_just_posed, 0) \
    V(LOGGED, uint8_t, RazadoriJustTook_objet_tantale, 0) \
    V(LOGGED, uint8_t, RazadoriJustReprisRecVide, 0) \
    V(LOGGED, uint8_t, TantaSuj5Done, 0) \
    V(LOGGED, int32_t, ETAT_PoseRecipient_Transforme_Prend, 0) \
    V(LOGGED, int32_t, HvaDonnerEau, 0) \
    V(LOGGED, std::string, obj_recipient_tentale, "") \
    V(LOGGED, std::string, recipient_used_for_transformation, "") \
    V(LOGGED, std::string, eau_a_donner, "") \
    V(LOGGED, std::string, nouveau_recipient_vide, "") \
    V(LOGGED, uint8_t, remplit_eau, false) \
    V(LOGGED, int32_t, etat_sisiphe, 0) \
    V(LOGGED, int32_t, nb_pas_pousse_sisiphe, 0)

// idEffetCristal1 to idEffetCristal3 start at -1 and so need a signed type: as uint32_t the same
// row would hold 4294967295, and as uint8_t 255, and a later comparison of the byte with -1 would
// fail. effetTrident, despite the similar name, is a plain byte flag starting at 0, not an effect
// number. The five offrande rows are strings, so their initial state is the empty string and not a
// zero, while the three trou_pierre rows are int32_t.
#define SCENARIO_VARIABLES_M4E4(V) \
    V(LOGGED, int32_t, etat_libation, 0) \
    V(LOGGED, int32_t, etat_tiresias, 0) \
    V(LOGGED, int32_t, pose_cristal, 0) \
    V(LOGGED, float, time_tiresias, 0) \
    V(LOGGED, std::string, offrande_miel, "") \
    V(LOGGED, std::string, offrande_vin, "") \
    V(LOGGED, std::string, offrande_eau, "") \
    V(LOGGED, std::string, offrande_farine, "") \
    V(LOGGED, std::string, offrande_sang, "") \
    V(LOGGED, int32_t, trou_pierre01_ok, 0) \
    V(LOGGED, int32_t, trou_pierre02_ok, 0) \
    V(LOGGED, int32_t, trou_pierre03_ok, 0) \
    V(LOGGED, int32_t, idEffetCristal1, -1) \
    V(LOGGED, int32_t, idEffetCristal2, -1) \
    V(LOGGED, int32_t, idEffetCristal3, -1) \
    V(LOGGED, uint8_t, effetTrident, false)

// This is the last group the saved game stores, so a row added at its end moves no other story
// variable, whereas one added anywhere earlier does. It still makes the stored list longer than in
// saves written before. Both points_vie rows start at 0, so a test such as points_vie_razadori <=
// 0 is already true after a new game; the fight has to give them their values before anything
// checks for defeat. no_attaque_courante starts at 1, unlike the attack and defence rows, which
// start at 0.
#define SCENARIO_VARIABLES_M4E5(V) \
    V(LOGGED, int32_t, defense1_poseidon, 0) \
    V(LOGGED, int32_t, defense2_poseidon, 0) \
    V(LOGGED, int32_t, defense3_poseidon, 0) \
    V(LOGGED, int32_t, attaque1_razadori, 0) \
    V(LOGGED, int32_t, attaque2_razadori, 0) \
    V(LOGGED, int32_t, attaque3_razadori, 0) \
    V(LOGGED, int32_t, etat_poseidon, 0) \
    V(LOGGED, int32_t, etat_zeus, 0) \
    V(LOGGED, float, points_vie_razadori, 0) \
    V(LOGGED, float, points_vie_poseidon, 0) \
    V(LOGGED, int32_t, no_attaque_courante, 1)

// This list is left out of SCENARIO_GROUPES, so code that walks the groups does not reach it and
// has to name it separately, for instance to declare or reset its rows. Adding it there would
// place it among the saved groups. Rows may be added or moved here without touching the saved
// layout, and neither variable can carry anything from a save to a load. A new game does set both
// to 0.
#define SCENARIO_VARIABLES_Test(V) \
    V(TEST, uint8_t, bool_test, 0) \
    V(TEST, int32_t, int_test, 0)
