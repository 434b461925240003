"SLU fondamentale",1.3,1.5,0,0,0,0,0,0,"STU","SLU_fondamentale"
"SLE rara",1,1,0,0,0,0,0,0,"STU","SLE_rara"
